import QtQuick
import QtQuick.Templates as T

/// The base of all that can be tapped. Space, Enter and a screen reader's action click it too, and
/// `text` is its accessible name. `visualFocus` tells when to show a FocusRing.
T.AbstractButton {
    id: control

    property int role: Accessible.Button

    function activate(event) {
        if (!event.isAutoRepeat)
            control.clicked();
    }

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: event => control.activate(event)
    Keys.onEnterPressed: event => control.activate(event)

    Accessible.role: role
    // Qt makes every button's role a plain button's again when a screen reader starts.
    Accessible.onRoleChanged: Accessible.role = role
    Accessible.name: text
    Accessible.focusable: true
    Accessible.ignored: !visible
    Accessible.onPressAction: control.clicked()
}
