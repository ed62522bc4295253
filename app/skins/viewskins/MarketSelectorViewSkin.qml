import QtQuick
import Ostrel.App
import Ostrel.Kit

SelectorSkin {
    id: skin

    required property MarketSelectorView hostComponent
    readonly property Item slstMarket: spinner
    readonly property Item btnToggleMarketList: toggle

    implicitWidth: 200
    implicitHeight: 300
    contentGroup.visible: !marketConfirmationComponent.visible
    lblTitle.text: "Select your market"
    lblInformation.text: "Your market decides which benefit providers you see."
    toggle.accessibleName: "Market"

    accessory: AdvancedIconInformation {
        id: aiiMarketSelector

        popUpImageLabelDisplayValue: "What is a market?"
        textDisplayValue: "Your market is the region where you work. If you are not sure of yours, ask your facility’s Human Resources office."
    }

    ConfirmationComponentMarket {
        id: marketConfirmationComponent

        width: skin.width
        height: skin.height
        visible: false
        focus: visible
    }
}
