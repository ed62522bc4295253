import QtQuick
import Ostrel.App
import Ostrel.Platform

/// Shows a toggle button as a field that holds a choice, with a chevron that turns when it opens.
ButtonSkin {
    id: skin

    readonly property bool isOpen: (hostComponent as ToggleButton).selected

    implicitWidth: 2 * Theme.buttonWidth
    implicitHeight: Theme.target
    Accessible.description: hostComponent.label
    isExpandable: true
    isExpanded: isOpen

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: skin.down ? Theme.selected : skin.hovered ? Theme.hovered : Theme.card
        border { width: Theme.hairline; color: skin.isOpen ? Theme.accent : Theme.outline }
    }

    Label {
        anchors { left: parent.left; leftMargin: Theme.padding; right: chevron.left; verticalCenter: parent.verticalCenter }
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        text: skin.hostComponent.label
        Accessible.ignored: true
    }

    Icon {
        id: chevron

        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        source: skin.isOpen ? Icons.collapse : Icons.expand
        color: Theme.accent
    }

    FocusRing { visible: skin.visualFocus }
}
