import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    UseOstrelVelderView {
        id: useOstrelVelderView

        anchors.fill: parent
    }
}
