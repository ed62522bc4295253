import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    HomeView {
        id: homeView

        anchors.fill: parent
    }
}
