#include "platform/device/DeviceFacts.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputDevice>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSslSocket>
#include <QSysInfo>
#include <QThread>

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

QList<std::pair<QString, QVariant>> DeviceFacts::capabilities() const
{
    const QByteArrayList imageFormats = QImageReader::supportedImageFormats();
    return {
        {"processorCount", QThread::idealThreadCount()},
        {"screenCount", QGuiApplication::screens().size()},
        {"inputDeviceCount", QInputDevice::devices().size()},
        // No multimedia or printing module is linked.
        {"hasAudioPlayback", false},
        {"hasAudioRecording", false},
        {"hasVideoPlayback", false},
        {"hasVideoRecording", false},
        {"hasPrinting", false},
        {"readsGif", imageFormats.contains("gif")},
        {"readsJpeg", imageFormats.contains("jpeg")},
        {"readsPng", imageFormats.contains("png")},
        {"readsSvg", imageFormats.contains("svg")},
        {"readsWebp", imageFormats.contains("webp")},
        {"hasTls", QSslSocket::supportsSsl()},
        {"hasInputMethod", QGuiApplication::inputMethod() != nullptr},
        {"hasAccessibility", QT_CONFIG(accessibility)},
        {"isAccessibilityActive", QAccessible::isActive()},
        {"isDebugger", QLibraryInfo::isDebugBuild()},
        {"language", languages.value(0)},
        {"manufacturer", manufacturer},
        {"operatingSystem", operatingSystem},
        {"windowSystem", QGuiApplication::platformName()},
        {"pixelAspectRatio", 1},
        {"screenColor", screenDepth > 1 ? "color" : "monochrome"},
        {"screenDepth", screenDepth},
        {"screenDpi", screenDpi},
        {"screenWidth", screenSize.width()},
        {"screenHeight", screenSize.height()},
        {"touchScreenType", hasTouchScreen ? "finger" : "none"},
    };
}

} // namespace platform
