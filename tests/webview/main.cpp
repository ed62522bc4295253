#include "platform/webview/WebEngineStage.h"
#include "tests/support/TestRegistry.h"

#include <QGuiApplication>

#include <unistd.h>

int main(int argc, char* argv[])
{
    support::prepareEnvironment();
    // WebEngine's sandbox cannot start as root, which is how containers run the tests.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    platform::WebEngineStage::prepare();

    const QGuiApplication application(argc, argv);
    return support::runTests(application.arguments());
}
