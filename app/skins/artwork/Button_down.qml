import QtQuick
import Ostrel.Kit
import Ostrel.Platform

ButtonArtwork {
    implicitWidth: 58
    implicitHeight: 28
    fill: Theme.selected
    outline: Theme.accent
}
