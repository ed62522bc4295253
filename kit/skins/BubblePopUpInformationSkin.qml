import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// The bubble with a warning icon and HTML text, which scrolls when the bubble is too low for it.
BubblePopUpSkin {
    id: skin

    readonly property int endMargin: closeButton.visible ? Theme.target + Theme.bubbleCloseMargin
                                                         : Theme.padding
    readonly property int bodyHeight: Math.ceil(textDisplay.height) + 2 * Theme.section

    implicitWidth: Theme.informationBubble.width
    implicitHeight: Math.max(Theme.informationBubble.height,
                             bodyHeight + inset("above") + inset("below"))

    Image {
        id: popUpWarningIcon

        parent: skin.contentGroup
        x: Theme.padding
        y: Theme.section - Theme.stroke
        fillMode: Image.PreserveAspectFit
    }

    Scroller {
        parent: skin.contentGroup
        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        contentHeight: textDisplay.height + 2 * Theme.padding

        DynamicTextArea {
            id: textDisplay

            x: Theme.padding + (popUpWarningIcon.visible ? popUpWarningIcon.width + Theme.gap : 0)
            y: Theme.padding
            width: parent.width - x - skin.endMargin
        }
    }
}
