import QtQuick
import QtQuick.Templates as T

/// The base of all that can be tapped. Space, Enter and a screen reader's action click it too, and
/// `text` is its accessible name. `visualFocus` tells when to show a FocusRing.
T.AbstractButton {
    id: control

    function activate(event) {
        if (!event.isAutoRepeat)
            control.clicked();
    }

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: event => control.activate(event)
    Keys.onEnterPressed: event => control.activate(event)

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.ignored: !visible
    Accessible.onPressAction: control.clicked()
}
