import QtQuick
import QtQuick.Templates as T
import Ostrel.Platform

/// A framed line of text to edit. Whoever places it gives it an accessible name.
T.TextField {
    id: field

    property bool hasError: false
    property color fill: Theme.card

    implicitWidth: 4 * Theme.target
    implicitHeight: Theme.target
    leftPadding: Theme.gap + Theme.halfGap
    rightPadding: leftPadding
    verticalAlignment: Text.AlignVCenter
    font: Theme.bodyShaped
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.inkOnAccent
    selectByMouse: true
    activeFocusOnTab: true

    Accessible.role: Accessible.EditableText
    Accessible.focusable: true

    background: Rectangle {
        radius: Theme.controlRadius
        color: field.fill
        border.width: field.activeFocus ? Theme.stroke : Theme.hairline
        border.color: field.activeFocus ? Theme.accent : field.hasError ? Theme.danger : Theme.outline
    }
}
