import QtQuick
import Ostrel.App

/// For the toggle that opens no list.
ToggleButtonSkin {
    hasIcon: false
    isExpandable: false
    Accessible.checkable: true
    Accessible.checked: selected
}
