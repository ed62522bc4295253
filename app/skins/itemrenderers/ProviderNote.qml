import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// One of a provider's HTML notes. An empty one takes no room.
DynamicTextArea {
    property string note
    property int minimumHeight: 0

    x: Theme.gap
    width: parent.width - x - Theme.gap
    height: Math.max(minimumHeight, implicitHeight + Theme.halfGap)
    visible: note !== ""
    htmlText: note
    styleName: "providerNote"
}
