import QtQuick
import Ostrel.Platform

/// The base of all that can be tapped. Space, Enter and a screen reader's action click it too, and
/// `text` is its accessible name. `visualFocus` tells when to show a FocusRing.
PressableBase {
    id: control

    /// What a screen reader calls it.
    property int role: Accessible.Button
    /// For one that opens and closes what it heads, such as a section: what a screen reader says of
    /// that. Qt's `Accessible` has no such states yet.
    property bool isExpandable: false
    property bool isExpanded: false

    function activate(event) {
        if (!event.isAutoRepeat)
            control.clicked();
    }

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: event => control.activate(event)
    Keys.onEnterPressed: event => control.activate(event)

    Accessible.role: role
    Accessible.name: text
    Accessible.ignored: !visible
}
