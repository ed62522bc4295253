import QtQuick
import Ostrel.Kit
import Ostrel.Platform

ButtonArtwork {
    implicitWidth: 146
    implicitHeight: 43
    fill: Theme.accentPressed
}
