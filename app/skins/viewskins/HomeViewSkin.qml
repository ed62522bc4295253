import QtQuick
import Ostrel.App

ScreenSkin {
    required property HomeView hostComponent

    navigationView.index: 1
}
