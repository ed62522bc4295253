import QtQuick
import Ostrel.App

SelectorSkin {
    required property BenefitProvidersSelectorView hostComponent
    readonly property Item slstBenefitProviders: spinner
    readonly property Item tbtnBenefitProviderList: toggle

    lblTitle.text: "Select your retirement group"
    lblInformation.text: "Your facility’s group decides which retirement providers you see."
    toggle.accessibleName: "Retirement group"
}
