import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    HelpView {
        id: helpView

        anchors.fill: parent
    }
}
