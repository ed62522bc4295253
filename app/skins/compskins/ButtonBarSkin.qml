import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The row of tabs. The first, the middle and the last are all alike.
Item {
    required property ButtonBar hostComponent
    readonly property alias firstButton: middleButton
    readonly property alias lastButton: middleButton

    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTabList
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
