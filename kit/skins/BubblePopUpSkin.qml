import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// A rounded body, with the tip on the side that the state names. When the bubble has been moved
/// off its place by the style "bubbleShift", the tip slides back to where it pointed.
Item {
    id: skin

    required property BubblePopUp hostComponent

    readonly property QtObject fillDisplay: fill
    readonly property QtObject borderDisplay: border.border
    readonly property Item bubbleTipImage: tip
    readonly property Item contentGroup: content
    readonly property Item closeButton: close

    readonly property real cornerRadius: hostComponent.styles.cornerRadius ?? Theme.stroke
    readonly property point shift: hostComponent.styles.bubbleShift ?? Qt.point(0, 0)
    readonly property bool isTipSideways: /^(left|right)/.test(state)
    readonly property bool isTipAtEnd: /(Right|Below)$/.test(state)

    function inset(side) {
        return state.startsWith(side) ? Theme.tipDepth : 0;
    }

    /// Where the tip starts on a side of this length, clear of the corners.
    function tipAlong(side, tipLength, moved) {
        const place = (isTipAtEnd ? side - Theme.tipMargin - tipLength : Theme.tipMargin) - moved;
        return Math.round(Math.max(cornerRadius, Math.min(place, side - cornerRadius - tipLength)));
    }

    implicitWidth: Theme.bubbleMinimum.width
    implicitHeight: Theme.bubbleMinimum.height
    state: "normal"

    states: [
        State { name: "normal" },
        State { name: "disabled" },
        State { name: "aboveLeft" },
        State { name: "aboveRight" },
        State { name: "belowLeft" },
        State { name: "belowRight" },
        State { name: "leftAbove" },
        State { name: "leftBelow" },
        State { name: "rightAbove" },
        State { name: "rightBelow" }
    ]

    Rectangle {
        id: dropShadow

        anchors { fill: fill; topMargin: Theme.halfGap; bottomMargin: -Theme.hairline }
        radius: skin.cornerRadius
        color: "transparent"
        opacity: Theme.disabledOpacity

        Repeater {
            model: Theme.halfGap

            Rectangle {
                required property int index

                anchors { fill: parent; margins: -index }
                radius: ((parent as Rectangle)?.radius ?? 0) + index
                color: Theme.shadow
            }
        }
    }

    Rectangle {
        id: fill

        anchors {
            fill: parent
            topMargin: skin.inset("above")
            bottomMargin: skin.inset("below")
            leftMargin: skin.inset("left")
            rightMargin: skin.inset("right")
        }
        radius: skin.cornerRadius

        // Keeps the pointer from what lies under the bubble.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
        }
    }

    Rectangle {
        id: border

        anchors.fill: fill
        radius: skin.cornerRadius
        color: "transparent"
    }

    Image {
        id: tip

        x: skin.isTipSideways ? (skin.inset("left") ? 0 : skin.width - width)
                              : skin.tipAlong(skin.width, width, skin.shift.x)
        y: skin.isTipSideways ? skin.tipAlong(skin.height, height, skin.shift.y)
                              : (skin.inset("below") ? skin.height - height : 0)
    }

    Item {
        id: content

        anchors.fill: fill
    }

    ImageButton {
        id: close

        anchors { top: fill.top; right: fill.right; margins: Theme.bubbleCloseMargin }
        styleName: "bubbleCloseButton"
        accessibleName: "Close"
    }
}
