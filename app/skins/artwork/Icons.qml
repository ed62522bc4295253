pragma Singleton
import QtQml

/// The app's line icons, for an Icon's `source`.
QtObject {
    readonly property url back: Qt.resolvedUrl("icons/back.svg")
    readonly property url collapse: Qt.resolvedUrl("icons/collapse.svg")
    readonly property url directory: Qt.resolvedUrl("icons/directory.svg")
    readonly property url directoryPressed: Qt.resolvedUrl("icons/directoryPressed.svg")
    readonly property url expand: Qt.resolvedUrl("icons/expand.svg")
    readonly property url forward: Qt.resolvedUrl("icons/forward.svg")
    readonly property url forwardPressed: Qt.resolvedUrl("icons/forwardPressed.svg")
    readonly property url guide: Qt.resolvedUrl("icons/guide.svg")
    readonly property url guideSelected: Qt.resolvedUrl("icons/guideSelected.svg")
    readonly property url help: Qt.resolvedUrl("icons/help.svg")
    readonly property url helpSelected: Qt.resolvedUrl("icons/helpSelected.svg")
    readonly property url home: Qt.resolvedUrl("icons/home.svg")
    readonly property url homeSelected: Qt.resolvedUrl("icons/homeSelected.svg")
    readonly property url information: Qt.resolvedUrl("icons/information.svg")
    readonly property url phone: Qt.resolvedUrl("icons/phone.svg")
    readonly property url phonePressed: Qt.resolvedUrl("icons/phonePressed.svg")
    readonly property url plus: Qt.resolvedUrl("icons/plus.svg")
    readonly property url providers: Qt.resolvedUrl("icons/providers.svg")
    readonly property url providersSelected: Qt.resolvedUrl("icons/providersSelected.svg")
    readonly property url site: Qt.resolvedUrl("icons/site.svg")
    readonly property url sitePressed: Qt.resolvedUrl("icons/sitePressed.svg")
    readonly property url tick: Qt.resolvedUrl("icons/tick.svg")
}
