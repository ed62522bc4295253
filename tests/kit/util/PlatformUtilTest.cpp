/*
 * Checks what is derived from the facts that the platform reports: the system name, the scale for
 * a screen's density and the capability report. The tests overwrite `version` and `screenDpi` in
 * the runtime's facts, then ask `PlatformUtil` again, which must follow the new values at once.
 */
#include "kit/util/PlatformUtil.h"

#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using kit::PlatformUtil;

class PlatformUtilTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheSystemByItsCode()
    {
        const support::TestDevices devices;
        // The code has to open the version text: "BSD AND" contains `AND` but names no known
        // system.
        const std::tuple<QString, QString, bool> systems[] = {
            {"AND 4.0", "ANDROID", true}, {"QNX 2", "BLACKBERRY", true}, {"IOS 5", "IOS", true},
            {"WIN 7", "WINDOWS", false},  {"LNX 6", "LINUX", false},     {"BSD AND", "", false}};
        for (const auto& [version, name, isMobile] : systems) {
            platform::runtime().facts().version = version;
            QCOMPARE(PlatformUtil::getDeviceOS(), name);
            QCOMPARE(PlatformUtil::isApplicationPlatformMobile(), isMobile);
        }
    }

    void scalesByTheScreensDensity()
    {
        const support::TestDevices devices;
        const QString tablet = PlatformUtil::DEVICE_ANDROID_TABLET;
        // The numbers fit a base of 170 dpi. Up to it the scale is the ratio, 85 / 170 = 0.5;
        // above it only the excess counts, 204 / 170 - 1 = 0.2.
        const std::tuple<double, double, QString> screens[] = {{340, 1, "deviceScaleUp"},
                                                               {170, 1, "deviceScaleDown"},
                                                               {85, 0.5, "deviceScaleDown"},
                                                               {204, 0.2, "deviceScaleUp"}};
        for (const auto& [dpi, scale, type] : screens) {
            platform::runtime().facts().screenDpi = dpi;
            QCOMPARE(PlatformUtil::getMobileDeviceMinorXYScale(tablet), scale);
            QCOMPARE(PlatformUtil::getDeviceScaleType(tablet), type);
            // An unknown device is not scaled.
            QCOMPARE(PlatformUtil::getMobileDeviceMinorXYScale("watch"), 1);
            QCOMPARE(PlatformUtil::getMobileDeviceMajorXYScale(800, 455, tablet), 1);
        }

        platform::runtime().facts().screenDpi = 233;
        // Compared in whole thousandths, as the scale is a fraction with more digits.
        QCOMPARE(qRound(PlatformUtil::getMobileDeviceMajorXYScale(800, 455, tablet) * 1000), 826);
    }

    void capabilityReportEndsWithTheVersion()
    {
        const support::TestDevices devices;
        platform::runtime().facts().version = "LNX 6";
        const QStringList lines = PlatformUtil::getPlatformCapabilities(true).split('\n');
        QCOMPARE(lines.last(), "version: LNX 6");
        // Compares the two reports with each other, so the test does not depend on the length of
        // either one.
        QCOMPARE(lines.size() - PlatformUtil::getPlatformCapabilities().split('\n').size(), 4);
    }
};

OSTREL_TEST(PlatformUtilTest)
#include "PlatformUtilTest.moc"
