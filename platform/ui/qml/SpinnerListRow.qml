import QtQuick
import Ostrel.Platform

/// One row of a SpinnerList. Only the selected one is a tab stop, and the focus follows it.
Pressable {
    id: row

    required property string modelData
    required property int index
    property SpinnerList list
    readonly property bool selected: list?.selectedIndex === index

    y: index * height
    width: parent?.width ?? 0
    text: modelData
    focusPolicy: selected || activeFocus ? Qt.TabFocus : Qt.NoFocus
    onClicked: list.selectedIndex = index
    onSelectedChanged: {
        if (selected && list.activeFocus)
            forceActiveFocus(Qt.TabFocusReason);
    }
    Keys.forwardTo: list ? [list] : []
    role: Accessible.ListItem
    Accessible.selectable: true
    Accessible.selected: selected

    Rounded {
        anchors.fill: parent
        corner: Theme.controlRadius
        color: row.down ? Theme.selected : Theme.hovered
        visible: !row.selected && (row.down || row.hovered)
    }

    Label {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.target }
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: row.selected ? Theme.strong : Theme.body
        color: row.selected ? Theme.accent : Theme.ink
        text: row.text
        Accessible.ignored: true
    }

    FocusRing { visible: row.visualFocus }
}
