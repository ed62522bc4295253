import QtQuick
import Ostrel.App

LinkedConfirmationPanelSkin {
    required property ConfirmationComponentRegistration hostComponent

    styles: hostComponent.styles
    lblConfirmationTitle.text: "You’re all set"
    btnConfirmLink.label: "Continue"
}
