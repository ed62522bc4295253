#include "platform/device/DeviceFacts.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>

#include <algorithm>

namespace platform {

DeviceFacts DeviceFacts::detect()
{
    DeviceFacts facts;
    facts.version = QString("LNX %1").arg(qVersion());
    facts.operatingSystem = "Linux " + QSysInfo::kernelVersion();
    facts.manufacturer = QSysInfo::productType();
    facts.cpuArchitecture = QSysInfo::currentCpuArchitecture();
    facts.languages = QLocale::system().uiLanguages();
    facts.hasTouchScreen = std::ranges::any_of(QInputDevice::devices(), [](const auto* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.screenSize = screen->size();
        facts.screenDpi = screen->physicalDotsPerInch();
        facts.screenDepth = screen->depth();
    }
    return facts;
}

} // namespace platform
