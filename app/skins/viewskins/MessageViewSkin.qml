import QtQuick
import Ostrel.App

ScreenSkin {
    required property MessageView hostComponent

    navigationView.index: 3
}
