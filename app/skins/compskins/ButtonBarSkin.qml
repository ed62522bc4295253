import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The row of tabs. The first, the middle and the last are all alike.
Item {
    required property ButtonBar hostComponent
    readonly property alias firstButton: middleButton
    readonly property alias lastButton: middleButton
    /// What a screen reader calls it.
    property int role: Accessible.PageTabList

    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: "Sections"

    Row {
        id: dataGroup

        anchors.fill: parent
    }

    Component {
        id: middleButton

        MobileButtonBarButton {}
    }
}
