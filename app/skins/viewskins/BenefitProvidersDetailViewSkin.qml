import QtQuick
import Ostrel.App

ScreenSkin {
    required property BenefitProvidersDetailView hostComponent

    navigationView.index: 4
}
