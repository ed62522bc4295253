import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

Rectangle {
    id: skin

    required property DeveloperMenu hostComponent

    implicitHeight: 3 * Theme.target + 2 * Theme.gap
    color: Theme.card

    Divider {}

    Button {
        id: btnRun

        anchors { right: parent.right; rightMargin: Theme.sideMargin(skin.width); verticalCenter: parent.verticalCenter }
        styleName: "secondary"
        label: "Run"
    }

    SpinnerList {
        id: slstMenu

        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        anchors { leftMargin: Theme.sideMargin(skin.width); rightMargin: skin.width - btnRun.x + Theme.gap }
    }
}
