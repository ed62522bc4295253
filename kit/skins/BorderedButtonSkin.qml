import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// The base of the skins that draw a ButtonArtwork behind the label: one while the button is up,
/// and another in every other state.
StyledButtonSkin {
    id: skin

    readonly property bool isUp: enabled && !down && !hovered
    /// The artwork's colours are moved by the difference between these two.
    property color tintFrom: Theme.neutral
    property color tintTo: Theme.neutral
    property url border: (isUp ? styles.upImage : styles.downImage) ?? ""
    property color ink: styles.color ?? Theme.ink
    property url iconSource
    property real labelOffset: 0
    /// In place of centring the label.
    property var labelLeft
    readonly property Item labelDisplay: label

    implicitWidth: Math.max(Theme.target, artwork.implicitWidth,
                            content.width + (label.visible ? 2 * Theme.padding : 0))
    implicitHeight: Math.max(Theme.target, artwork.implicitHeight)

    Loader {
        id: artwork

        anchors.fill: parent
        source: skin.border
        onLoaded: {
            const drawing = artwork.item as ButtonArtwork;
            drawing.tintFrom = Qt.binding(() => skin.tintFrom);
            drawing.tintTo = Qt.binding(() => skin.tintTo);
        }
    }

    Row {
        id: content

        x: skin.labelLeft ?? Math.round((parent.width - width) / 2)
        z: 1
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Icon {
            visible: String(source) !== ""
            source: skin.iconSource
            color: skin.ink
        }

        StyledLabel {
            id: label

            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: skin.labelOffset }
            visible: text !== ""
            text: skin.hostComponent.label
            defaultFont: skin.styles.font ?? Theme.strong
            defaultColor: skin.ink
            Accessible.ignored: true
        }
    }
}
