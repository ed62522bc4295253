import QtQuick
import Ostrel.App

LinkedConfirmationPanelSkin {
    required property ConfirmationComponentMarket hostComponent

    styles: hostComponent.styles
    lblConfirmationTitle.text: "Thank you"
    btnConfirmLink.label: "Get started"
}
