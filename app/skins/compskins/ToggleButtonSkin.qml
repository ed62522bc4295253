import QtQuick
import Ostrel.App
import Ostrel.Platform

/// A navy bar that opens a list: its label, and an icon that tells whether the list is open.
ButtonSkin {
    id: skin

    property bool hasIcon: true
    readonly property bool selected: (hostComponent as ToggleButton)?.selected ?? false
    readonly property color ink: selected ? Theme.activeOnChrome
                               : !enabled ? Theme.neutral
                               : down || hovered ? Theme.activeOnChrome : Theme.inkOnChrome

    implicitWidth: labelDisplay.implicitWidth + Theme.section + Theme.row
    implicitHeight: Math.max(Theme.row + Theme.gap, labelDisplay.height + 2 * Theme.gap)
    isExpandable: true
    isExpanded: selected

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: !skin.enabled ? Theme.muted : skin.down ? Qt.darker(Theme.chrome) : Theme.chrome
    }

    Icon {
        id: icon

        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        visible: skin.hasIcon
        source: skin.selected ? Icons.collapse : Icons.expand
        color: skin.ink
    }

    Label {
        id: labelDisplay

        anchors { left: parent.left; leftMargin: Theme.section; right: icon.left; verticalCenter: parent.verticalCenter }
        font: Theme.strong
        color: skin.ink
        text: skin.hostComponent.label
        Accessible.ignored: true
    }

    FocusRing {
        inset: Theme.halfGap
        visible: skin.visualFocus
        border.color: Theme.accentOnChrome
    }
}
