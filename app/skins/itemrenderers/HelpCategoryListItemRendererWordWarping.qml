import QtQuick
import Ostrel.App
import Ostrel.Platform

/// One help question. The one that was opened last is marked.
Pressable {
    id: row

    required property var modelData
    required property int index
    property HelpList list
    readonly property var styles: list?.styles ?? {}
    readonly property color isSelectedColor: (modelData.isSelected || down ? styles.isSelectedTrueColor
                                                                           : styles.isSelectedFalseColor) ?? Theme.card

    width: parent?.width ?? 0
    height: Math.max(Theme.row, lblQuestion.height + 2 * Theme.padding)
    text: modelData.questionLabel
    onClicked: list.selectQuestion(modelData)
    Accessible.selected: modelData.isSelected

    Divider {
        x: Theme.gap
        width: row.width - 2 * x
        visible: row.index > 0
    }

    Rectangle {
        anchors { fill: parent; topMargin: Theme.hairline }
        radius: Theme.controlRadius
        color: row.hovered && !row.down && !row.modelData.isSelected ? Theme.hovered : row.isSelectedColor
    }

    Label {
        id: lblQuestion

        anchors { left: parent.left; right: rightImage.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        text: row.text
        Accessible.ignored: true
    }

    Icon {
        id: rightImage

        anchors { right: parent.right; rightMargin: Theme.halfGap; verticalCenter: parent.verticalCenter }
        source: Icons.forward
        color: Theme.outline
    }

    FocusRing { visible: row.visualFocus }
}
