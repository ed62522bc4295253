import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// The text, with a TextLink over each of its links.
Item {
    id: skin

    required property DynamicTextArea hostComponent
    readonly property var links: hostComponent.links
    readonly property int linkCount: links.length

    implicitWidth: Theme.measure / 2
    implicitHeight: Theme.row

    Accessible.role: Accessible.StaticText
    Accessible.name: hostComponent.text
    Accessible.ignored: hostComponent.text === ""

    Scroller {
        anchors.fill: parent
        contentHeight: skin.height > 0 ? textDisplay.contentHeight : 0
        interactive: contentHeight > height + 1
        clip: interactive
        Keys.enabled: interactive

        TextEdit {
            id: textDisplay

            // A column without width would be laid out letter by letter.
            width: skin.width > 0 ? skin.width : Theme.measure
            enabled: skin.hostComponent.selectable
            readOnly: true
            selectByMouse: true
            selectionColor: Theme.accent
            selectedTextColor: Theme.inkOnAccent
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font: skin.hostComponent.styles.font
            color: skin.hostComponent.styles.color
            // No Accessible attachment: with one, Qt reports the moves of a cursor that this text
            // has no interface for. Without one, it is no part of the tree.
        }

        MultiPointTouchArea {
            // A finger scrolls what holds the text, and only a mouse selects.
            anchors.fill: textDisplay
            enabled: textDisplay.enabled
            mouseEnabled: false
        }

        Repeater {
            // Not the links themselves, which change as the text wraps and would lose the focus.
            model: Array(skin.linkCount).fill(skin)

            TextLink {
                required property int index
                required property var modelData

                link: modelData.links[index]
                color: modelData.hostComponent.styles.linkColor
                onActivated: modelData.hostComponent.linkActivated(link.href)
                onHoveredChanged: modelData.hostComponent.setLinkHovered(index, hovered)
            }
        }
    }
}
