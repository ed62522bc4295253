import QtQuick
import Ostrel.App
import Ostrel.Platform

ScreenSkin {
    id: skin

    required property HelpView hostComponent

    navigationView.index: 5

    Heading {
        id: lblTitle

        x: skin.sideMargin
        width: parent.width - 2 * x
        topPadding: Theme.section
        bottomPadding: Theme.gap
        font: Theme.headline
        text: "How can we help?"
    }

    HelpList {
        id: lstHelp

        anchors { fill: parent; topMargin: lblTitle.height }
    }
}
