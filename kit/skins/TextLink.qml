import QtQuick
import Ostrel.Platform

/// Makes a link in a text a control. It is one stop for keys and screen readers, however it wraps.
/// It is no Pressable itself, as Qt reports every one of those as a button.
Item {
    id: root

    /// One of DynamicTextArea's `links`; undefined for a moment when the text changes.
    property var link
    property color color
    readonly property rect firstLine: link ? link.firstLine : Qt.rect(0, 0, 0, 0)
    readonly property rect otherLines: link ? link.otherLines : Qt.rect(0, 0, 0, 0)
    readonly property bool hovered: first.hovered || others.hovered

    signal activated()

    component Span: Pressable {
        id: span

        required property rect area
        required property point origin
        required property color color
        required property bool looksPressed
        required property bool looksFocused

        // Words are small targets, so the control reaches beyond them.
        x: area.x - origin.x - Theme.stroke
        y: area.y - origin.y - Theme.gap
        width: area.width + 2 * Theme.stroke
        height: area.height + 2 * Theme.gap
        visible: area.width > 0
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true

        Item {
            anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }

            Rounded {
                anchors.fill: parent
                visible: span.looksPressed
                corner: Theme.halfGap
                color: span.color
                opacity: Theme.glowOpacity
            }

            FocusRing {
                visible: span.looksFocused
                inset: -Theme.stroke
                corner: Theme.halfGap
                border.color: span.color
            }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    function activate(event) {
        if (!event.isAutoRepeat)
            root.activated();
    }

    x: firstLine.x
    y: firstLine.y
    width: firstLine.width
    height: firstLine.height
    activeFocusOnTab: true
    Keys.onReturnPressed: event => root.activate(event)
    Keys.onEnterPressed: event => root.activate(event)
    Keys.onSpacePressed: event => root.activate(event)

    Accessible.role: Accessible.Link
    Accessible.name: link ? link.words : ""
    Accessible.focusable: true
    Accessible.onPressAction: root.activated()

    Span {
        id: first

        area: root.firstLine
        origin: Qt.point(root.x, root.y)
        color: root.color
        looksPressed: down || others.down
        looksFocused: root.activeFocus
        onClicked: root.activated()
    }

    Span {
        id: others

        area: root.otherLines
        origin: first.origin
        color: root.color
        looksPressed: first.looksPressed
        looksFocused: first.looksFocused
        onClicked: root.activated()
    }
}
