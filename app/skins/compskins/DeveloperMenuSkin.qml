import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

/// One row, until its list is opened.
Rectangle {
    id: skin

    required property DeveloperMenu hostComponent

    implicitHeight: column.height
    color: Theme.card

    Divider {}

    Column {
        id: column

        x: Theme.sideMargin(skin.width)
        width: skin.width - 2 * x
        topPadding: Theme.gap
        bottomPadding: Theme.gap
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            ToggleButton {
                id: toggle

                width: column.width - btnRun.width - Theme.gap
                styleName: "dropDown"
                accessibleName: "Developer test"
                label: slstMenu.labels[slstMenu.selectedIndex] ?? accessibleName
            }

            Button {
                id: btnRun

                styleName: "secondary"
                label: "Run"
            }
        }

        Card {
            width: parent.width
            height: Math.min(3.5 * Theme.target, Window.height / 4) + Theme.gap
            visible: toggle.selected

            SpinnerList {
                id: slstMenu

                anchors { fill: parent; margins: Theme.halfGap }
            }
        }
    }
}
