import QtQuick
import Ostrel.Kit

ButtonArtwork {
    implicitWidth: 45
    implicitHeight: 45
}
