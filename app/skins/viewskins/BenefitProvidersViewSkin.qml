import QtQuick
import Ostrel.App

ScreenSkin {
    required property BenefitProvidersView hostComponent

    navigationView.index: 2

    BenefitProvidersHomeView {
        id: benefitProvidersHomeView

        anchors.fill: parent
        mediator: "BenefitProvidersHomeMediator"
        index: 1
    }
}
