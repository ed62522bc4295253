import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// A field that cannot be typed in, and the keypad that it opens.
Item {
    id: skin

    required property NumericPadCallOut hostComponent

    implicitWidth: 3 * Theme.target
    implicitHeight: valueDisplay.implicitHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    Field {
        id: valueDisplay

        anchors.fill: parent
        focus: true
        readOnly: true
        selectByMouse: false
        rightPadding: icon.width + 2 * Theme.gap
        hasError: imgRequiredIndicator.visible
        Accessible.name: skin.hostComponent.accessibleName || skin.hostComponent.title
        Accessible.description: "Opens a numeric keypad"
        Accessible.onPressAction: skin.hostComponent.btnCalloutTrigger_clickHandler()
    }

    Label {
        id: lblRequiredIndicator

        anchors { left: parent.left; leftMargin: valueDisplay.leftPadding; verticalCenter: parent.verticalCenter }
        visible: false
        color: Theme.danger
        text: "Required"
    }

    Icon {
        id: icon

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: !imgRequiredIndicator.visible
        source: Qt.resolvedUrl("icons/keypad.svg")
        color: Theme.accent
    }

    RequiredIcon {
        id: imgRequiredIndicator

        anchors.fill: icon
        visible: false
        Accessible.ignored: true
    }

    Callout {
        id: callOut

        NumericPadCallOutContent { id: callOutContent }
    }
}
