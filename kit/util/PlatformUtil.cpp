#include "kit/util/PlatformUtil.h"

#include "platform/device/Runtime.h"
#include "platform/text/Conversions.h"

#include <QHash>

#include <optional>

namespace kit {

namespace {

const platform::DeviceFacts& facts()
{
    return platform::runtime().facts();
}

std::optional<double> baseDpi(const QString& deviceType)
{
    static const QHash<QString, std::optional<double>> densities{
        {PlatformUtil::DEVICE_ANDROID_PHONE, PlatformUtil::BASE_ANDROID_PHONE_PPI},
        {PlatformUtil::DEVICE_ANDROID_TABLET, PlatformUtil::BASE_ANDROID_TABLET_PPI},
        {PlatformUtil::DEVICE_IOS_PHONE, PlatformUtil::BASE_IOS_PHONE_PPI},
        {PlatformUtil::DEVICE_IOS_TABLET, PlatformUtil::BASE_IOS_TABLET_PPI},
    };
    return densities.value(deviceType);
}

} // namespace

bool PlatformUtil::isIPHONE()
{
    return facts().operatingSystem.contains("iPhone");
}

bool PlatformUtil::isANDROID()
{
    return facts().version.contains("AND");
}

bool PlatformUtil::isDESKTOP()
{
    return !isIPHONE() && !isANDROID();
}

QString PlatformUtil::getDeviceOS()
{
    static const QHash<QString, QString> names{{"IOS", IOS}, {"AND", ANDROID}, {"QNX", QNX},
                                               {"LNX", LNX}, {"MAC", MAC},     {"WIN", WIN}};
    return names.value(getCapabilitiesVersionCode(), "");
}

bool PlatformUtil::isApplicationPlatformMobile()
{
    return QStringList{IOS, ANDROID, QNX}.contains(getDeviceOS());
}

QString PlatformUtil::getCapabilitiesVersionCode()
{
    return facts().version.left(3);
}

QString PlatformUtil::getPlatformCapabilities(bool extended)
{
    auto capabilities = facts().capabilities();
    if (extended) {
        capabilities.append({
            {"languages", facts().languages},
            {"cpuArchitecture", facts().cpuArchitecture},
            {"supports32BitProcesses", QSysInfo::WordSize >= 32},
            {"supports64BitProcesses", QSysInfo::WordSize >= 64},
        });
    }
    capabilities.emplace_back("version", facts().version);

    QStringList lines;
    for (const auto& [name, value] : std::as_const(capabilities))
        lines.append(name + ": " + platform::toText(value));
    return lines.join('\n');
}

double PlatformUtil::getMobileDeviceMinorXYScale(const QString& deviceType)
{
    const std::optional<double> base = baseDpi(deviceType);
    if (!base)
        return 1;
    const double excess = (facts().screenDpi - *base) / *base;
    return excess > 0 ? excess : excess + 1;
}

QString PlatformUtil::getDeviceScaleType(const QString& deviceType)
{
    const std::optional<double> base = baseDpi(deviceType);
    if (!base || facts().screenDpi == *base)
        return DEVICE_SCALE_NONE;
    return facts().screenDpi > *base ? DEVICE_SCALE_UP : DEVICE_SCALE_DOWN;
}

double PlatformUtil::getMobileDeviceMajorXYScale(double width, double height,
                                                 const QString& deviceType)
{
    struct Screen {
        double width;
        double height;
        double dpi;
        double addedScale;
    };
    constexpr Screen KNOWN_SCREENS[] = {{800, 455, 233, 0.455}, {1024, 575, 168, 0.1}};

    for (const Screen& screen : KNOWN_SCREENS) {
        if (screen.width == width && screen.height == height && screen.dpi == facts().screenDpi)
            return getMobileDeviceMinorXYScale(deviceType) + screen.addedScale;
    }
    return 1;
}

} // namespace kit
