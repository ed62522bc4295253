import QtQuick
import Ostrel.Platform

/// A round thumb on a thin track, with the base value marked beneath.
SliderSkin {
    id: skin

    implicitWidth: 4 * Theme.target
    implicitHeight: Theme.target + (baseValueDisplay.visible ? Theme.gap : 0)
    opacity: enabled ? 1 : Theme.disabledOpacity
    handle: thumb

    Rectangle {
        id: track

        y: (Theme.target - height) / 2
        width: skin.width
        height: Theme.gap
        radius: height / 2
        color: Theme.line
    }

    ButtonBase {
        id: trackHighLight

        y: track.y
        height: track.height
        styleName: "sliderHighlight"
    }

    ButtonBase {
        id: baseValueDisplay

        y: track.y + track.height
        styleName: "sliderBaseValue"
    }

    StyledItem {
        id: thumb

        y: (Theme.target - height) / 2
        z: 1
        width: Theme.iconSize + Theme.halfGap
        height: width
        ownStyles: ({ focusThickness: Theme.stroke })

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: skin.thumbDown ? Theme.accentPressed : Theme.accent
            border { width: Theme.stroke; color: Theme.card }
        }

        FocusRing {
            inset: -Theme.stroke
            corner: width / 2
            border.width: thumb.styles.focusThickness ?? 0
            visible: skin.visualFocus
        }

        Tip {
            id: dataTip

            x: Math.max(-thumb.x, Math.min((thumb.width - width) / 2, skin.width - thumb.x - width))
            visible: false
        }
    }
}
