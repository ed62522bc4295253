import QtQuick
import Ostrel.App

TickedIndicator {
    implicitWidth: 100
    implicitHeight: 96
}
