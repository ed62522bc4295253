import QtQuick
import QtWebEngine

WebEngineView {
    function run(script: string) {
        runJavaScript(script);
    }

    // Otherwise a navigation to a scheme of the page's own would not be reported.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.javascriptCanOpenWindows: false
    settings.errorPageEnabled: false

    onContextMenuRequested: request => request.accepted = true
    // What the page prints may hold a password.
    onJavaScriptConsoleMessage: {}
}
