import QtQuick
import Ostrel.Platform

/// The action bar with one of the four edges: plain, blue, green and amber.
ActionBarSkin {
    property int artwork: 1
    readonly property int density: hostComponent.styles.applicationDPI === 160 ? 160 : 320

    border: Qt.resolvedUrl(`../artwork/ActionBarBG_${artwork}_${density}DPI.svg`)
}
