import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The base of every screen's skin: the content above the tab bar. No two screens may give their
/// bars the same index, since it names the bar's mediator.
Rectangle {
    id: skin

    default property alias content: area.data
    readonly property alias contentGroup: area
    readonly property alias navigationView: bar
    /// The margin on each side of the screen's column.
    readonly property int sideMargin: Theme.sideMargin(width)

    color: Theme.ground

    Item {
        id: area

        // A covered screen's bar reads as hidden too, and its lists must not grow for that.
        anchors { fill: parent; bottomMargin: bar.visible || !skin.visible ? bar.height : 0 }
    }

    NavigationView {
        id: bar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        mediator: "NavigationMediator"
    }
}
