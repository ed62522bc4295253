import QtQuick
import Ostrel.Platform

/// One tab. A blank one is not there for the pointer, the keyboard or a screen reader.
ButtonSkin {
    id: skin

    readonly property var styles: hostComponent.styles
    readonly property bool selected: (hostComponent as ToggleButton).selected
    readonly property color ink: (selected ? styles.selectedColor : styles.color) ?? Theme.inkOnChrome
    readonly property bool isNarrow: width < implicitWidth + Theme.padding

    implicitWidth: 100
    implicitHeight: Theme.target
    visible: text !== ""
    role: Accessible.PageTab
    Accessible.selected: selected

    Rounded {
        anchors { fill: parent; margins: Theme.stroke }
        corner: skin.styles.cornerRadius ?? Theme.stroke
        color: Theme.chromePressed
        visible: skin.down || skin.hovered
    }

    Rounded {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.target
        height: Theme.stroke + Theme.hairline
        corner: Theme.hairline
        color: skin.ink
        visible: skin.selected
    }

    Icon {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.isNarrow ? Theme.gap : Theme.gap + Theme.halfGap
        source: (skin.selected ? skin.styles.selectedIcon : skin.styles.icon) ?? ""
        color: skin.ink
    }

    Label {
        id: labelDisplay

        anchors { top: icon.bottom; topMargin: Theme.stroke; left: parent.left; right: parent.right; margins: Theme.halfGap }
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.85
        font: Theme.tab
        color: skin.ink
        text: skin.text
        Accessible.ignored: true
    }

    FocusRing {
        inset: Theme.stroke
        border.color: Theme.accentOnChrome
        visible: skin.visualFocus
    }
}
