import QtQuick
import Ostrel.Kit as Kit
import Ostrel.Platform

/// The registration form's parts for developers.
Card {
    readonly property alias devSwitch: devSwitch
    readonly property alias tokenField: tokenField
    readonly property alias keyField: keyField

    height: column.height + column.y + column.x

    Column {
        id: column

        x: Theme.sideMargin(parent.width)
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap

        ToggleButton {
            id: devSwitch

            styleName: "checkBox"
            label: "Developer mode"
        }

        Kit.TextInput {
            id: tokenField

            width: parent.width
            enabled: false
            isNumeric: false
            prompt: "Device token"
        }

        Kit.TextInput {
            id: keyField

            width: parent.width
            editable: false
            isNumeric: false
            prompt: "Security key"
        }
    }
}
