import QtQuick
import Ostrel.App
import Ostrel.Platform

AlertSkin {
    minimumWidth: 500
    maximumWidth: 600

    Card {
        anchors.fill: parent
        corner: Theme.padding
    }
}
