import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// What the app's two button skins share: the colour and the icon by state, the label's place, the
/// artwork's tint, and an area that takes taps beyond the right and the lower edge.
BorderedButtonSkin {
    id: skin

    /// The size of that area, as a multiple of the skin's.
    property real reach: 1
    readonly property color tint: styles.mobileBackgroundColorUp ?? "black"
    readonly property bool isTinted: !!styles.isMobileBackgroundVisible || !Qt.colorEqual(tint, Theme.neutral)

    ink: (isUp ? styles.upFontColor : styles.downFontColor) ?? styles.color ?? Theme.ink
    iconSource: (isUp ? styles.upIconImage : styles.downIconImage) ?? styles.upIconImage ?? ""
    labelLeft: styles.labelDisplayLeft
    tintFrom: styles.mobileBorderColorUp ?? "black"
    tintTo: isTinted ? tint : tintFrom
    containmentMask: tapArea

    Item {
        id: tapArea

        width: skin.width * skin.reach
        height: skin.height * skin.reach
    }
}
