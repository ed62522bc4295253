import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// Shows the value in a field where it can also be typed.
CompositeSliderSkin {
    id: skin

    valueDisplay: txtiValueDisplay

    Field {
        id: txtiValueDisplay

        property alias styleName: style.styleName

        anchors { right: parent.right; rightMargin: Theme.halfGap }
        font: style.styles.font ?? Theme.strong
        color: style.styles.color ?? Theme.ink
        horizontalAlignment: Text.AlignRight
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.name: `${skin.name} as a number`

        StyledItem { id: style }
    }
}
