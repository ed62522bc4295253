import QtQuick
import Ostrel.Platform

AccessibleScope {
    required property ApplicationBase hostComponent

    modalItem: popUpLayer.topModal
    Accessible.role: Accessible.Pane

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }

    ViewNavigator {
        id: navigator

        anchors.fill: parent
        focus: true
    }

    PopUpLayer {
        id: popUpLayer

        anchors.fill: parent
        content: navigator
    }
}
