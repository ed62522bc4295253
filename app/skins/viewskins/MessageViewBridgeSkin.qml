import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    MessageView {
        id: messageView

        anchors.fill: parent
    }
}
