import QtQuick
import Ostrel.App
import Ostrel.Platform

/// An icon without a border, over the pictures of the styles "upImage" and "downImage".
StateButtonSkin {
    id: skin

    reach: 4 / 3
    border: Qt.resolvedUrl("../artwork/MobileButtonNoBGVectil.qml")
    labelOffset: styles.labelDiplayYOffset ?? 0
    focusRing { inset: Theme.stroke; border.color: skin.styles.focusColor ?? Theme.accent }

    Icon {
        anchors.fill: parent
        source: (skin.isUp ? skin.styles.upImage : skin.styles.downImage ?? skin.styles.upImage) ?? ""
    }
}
