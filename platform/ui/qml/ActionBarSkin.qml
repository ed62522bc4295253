import QtQuick
import Ostrel.Platform

/// The bar in its style "chromeColor", with `border` drawn over that fill.
Item {
    id: skin

    required property ActionBar hostComponent
    property url border
    readonly property Item navigationGroup: leftRow
    readonly property Item actionGroup: rightRow

    implicitHeight: Theme.actionBarHeight

    Rectangle {
        anchors.fill: parent
        color: skin.hostComponent.styles.chromeColor

        // Drawn as icons are, which spares loading every image reader at start.
        Icon {
            anchors.fill: parent
            source: skin.border
        }
    }

    Item {
        anchors { fill: parent; leftMargin: Theme.halfGap; rightMargin: Theme.halfGap }
        opacity: skin.hostComponent.contentOpacity

        Row {
            id: leftRow

            anchors.verticalCenter: parent.verticalCenter
        }

        Heading {
            anchors.centerIn: parent
            width: parent.width - 2 * (Theme.target + Theme.gap)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.inkOnChrome
            text: skin.hostComponent.title
        }

        Row {
            id: rightRow

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        }
    }
}
