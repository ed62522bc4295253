import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    BenefitProvidersView {
        id: benefitProvidersView

        anchors.fill: parent
    }
}
