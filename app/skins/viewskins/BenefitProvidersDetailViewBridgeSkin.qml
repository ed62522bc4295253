import QtQuick
import Ostrel.App

Item {
    required property ViewBridge hostComponent

    BenefitProvidersDetailView {
        id: benefitProvidersDetailView

        anchors.fill: parent
    }
}
