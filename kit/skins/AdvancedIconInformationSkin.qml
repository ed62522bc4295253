import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// The label, and then the icon.
Item {
    id: skin

    required property AdvancedIconInformation hostComponent

    /// On an anchor this long, a tip near either end of the bubble meets the anchor's middle.
    readonly property int anchorLength: 2 * (Theme.tipMargin + Theme.tipDepth)

    implicitWidth: Math.ceil(popUpImageLabelDisplay.implicitWidth) + popUpImageButton.width
    implicitHeight: Math.max(popUpImageLabelDisplay.height, popUpImageButton.height)

    StyledLabel {
        id: popUpImageLabelDisplay

        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), skin.width - popUpImageButton.width)
    }

    ImageButton {
        id: popUpImageButton

        anchors { left: popUpImageLabelDisplay.right; verticalCenter: parent.verticalCenter }
        focus: true
        styleName: "informationButton"
        accessibleName: popUpImageLabelDisplay.text ? `About ${popUpImageLabelDisplay.text}`
                                                    : "More information"
    }

    PopUpAnchor {
        id: popUpAnchor

        anchors.centerIn: popUpImageButton
        width: isSideways ? popUpImageButton.width - Theme.gap : skin.anchorLength
        height: isSideways ? skin.anchorLength : popUpImageButton.height - Theme.gap

        popUp: BubblePopUpInformation {
            id: bubblePopup

            ownStyles: ({ bubbleShift: popUpAnchor.popUpShift })
            Keys.forwardTo: [skin.hostComponent]
        }
    }
}
