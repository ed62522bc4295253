import QtQuick
import Ostrel.App

ConfirmationPanelSkin {
    required property NoMarketOrBenefitsOptionWarning hostComponent

    emblem: Icons.clock
    lblConfirmationTitle.text: "Please check back soon"
    lblConfirmationMessage.text: hostComponent.notice
}
