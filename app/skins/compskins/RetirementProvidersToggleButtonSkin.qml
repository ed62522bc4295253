import QtQuick
import Ostrel.App

/// For the toggle that opens no list.
ToggleButtonSkin {
    hasIcon: false
}
