import QtQuick
import Ostrel.Platform
import Ostrel.Kit as Kit

/// The field and its prompt, to which a text input's skin adds its indicator.
Item {
    id: skin

    required property Kit.TextInput hostComponent
    readonly property alias textDisplay: field
    readonly property alias promptDisplay: prompt
    property alias fill: field.fill

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    Kit.DefaultRectangularFocusSkin {
        target: field
        visible: field.activeFocus
    }

    Field {
        id: field

        anchors.fill: parent
        focus: true
        readOnly: !skin.hostComponent.editable
        hasError: skin.hostComponent.errorString !== ""
        inputMethodHints: skin.hostComponent.inputMethodHints
            || (skin.hostComponent.isNumeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNoPredictiveText)
        Accessible.name: skin.hostComponent.accessibleName || skin.hostComponent.prompt
        Accessible.description: skin.hostComponent.errorString
    }

    Label {
        id: prompt

        anchors { fill: field; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.length === 0 && field.preeditText === ""
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        color: Theme.muted
        text: skin.hostComponent.prompt
        Accessible.ignored: true
    }
}
