import QtQuick
import Ostrel.App

ScreenSkin {
    required property BenefitProvidersView hostComponent

    navigationView.index: 2
}
