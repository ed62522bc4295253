import QtQuick
import Ostrel.App

ConfirmationPanelSkin {
    required property NoMarketOrBenefitsOptionWarning hostComponent

    emblem: Icons.clock
    lblConfirmationTitle.text: "Your benefits are on their way"
    lblConfirmationMessage.text: hostComponent.notice
}
