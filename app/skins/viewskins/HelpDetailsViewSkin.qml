import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

ScreenSkin {
    required property HelpDetailsView hostComponent

    navigationView.index: 6

    CardPage {
        anchors.fill: parent

        Heading {
            id: lblTitle

            width: parent.width
        }

        Divider { id: rectTitleLine }

        DynamicTextArea {
            id: dtxtaContent

            width: parent.width
        }
    }
}
