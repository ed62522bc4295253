import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    HelpDetailsView {
        id: helpDetailsView

        anchors.fill: parent
    }
}
