#pragma once

#include <QString>

namespace kit {

/// Names the operating system, and compares the screen's density with that of a typical device.
struct PlatformUtil {
    static constexpr int BASE_ANDROID_PHONE_PPI = 256;
    static constexpr int BASE_ANDROID_TABLET_PPI = 170;
    static constexpr int BASE_IOS_PHONE_PPI = 326;
    static constexpr int BASE_IOS_TABLET_PPI = 132;
    static constexpr int UPPER_ANDROID_TABLET_PPI = 252;

    static constexpr auto DEVICE_ANDROID_PHONE = "AndroidPhoneDeviceType";
    static constexpr auto DEVICE_ANDROID_TABLET = "AndroidTabletDeviceType";
    static constexpr auto DEVICE_IOS_PHONE = "IOSPhoneDeviceType";
    static constexpr auto DEVICE_IOS_TABLET = "IOSTabletDeviceType";

    static constexpr auto DEVICE_SCALE_UP = "deviceScaleUp";
    static constexpr auto DEVICE_SCALE_DOWN = "deviceScaleDown";
    static constexpr auto DEVICE_SCALE_NONE = DEVICE_SCALE_DOWN;

    static constexpr auto ANDROID = "ANDROID";
    static constexpr auto IOS = "IOS";
    static constexpr auto QNX = "BLACKBERRY";
    static constexpr auto MAC = "MAC";
    static constexpr auto WIN = "WINDOWS";
    static constexpr auto LNX = "LINUX";

    static bool isIPHONE();
    static bool isANDROID();
    static bool isDESKTOP();

    /// One of the systems' names above, or "".
    static QString getDeviceOS();
    static bool isApplicationPlatformMobile();
    /// The system's three-letter code.
    static QString getCapabilitiesVersionCode();
    /// A diagnostic report of "name: value" lines, which ends with the version.
    static QString getPlatformCapabilities(bool extended = false);

    /// The screen's density as a share of the device type's; above that, only the excess share.
    static double getMobileDeviceMinorXYScale(const QString& deviceType);
    static QString getDeviceScaleType(const QString& deviceType);
    /// 1, but for the few screens that are known to need more.
    static double getMobileDeviceMajorXYScale(double width, double height,
                                              const QString& deviceType);
};

} // namespace kit
