import QtQuick
import Ostrel.App

ScreenSkin {
    required property UseOstrelVelderView hostComponent

    navigationView.index: 7
}
