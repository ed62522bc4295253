import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

/// The base of the selectors' skins. What a derived skin adds lies over the page.
Item {
    id: skin

    readonly property alias contentGroup: page
    readonly property alias lblTitle: title
    readonly property alias lblInformation: information
    readonly property alias grpSpinnerListContainer: container
    readonly property alias btnDone: done
    readonly property alias toggle: toggle
    readonly property alias spinner: spinner
    /// Stands below the information.
    property alias accessory: slot.data

    CardPage {
        id: page

        anchors.fill: parent

        Heading {
            id: title

            width: parent.width
        }

        Column {
            id: slot

            width: parent.width

            Label {
                id: information

                width: parent.width
                color: Theme.muted
                lineHeight: Theme.leading
            }
        }

        ToggleButton {
            id: toggle

            width: parent.width
            styleName: "dropDown"
            label: spinner.labels[spinner.selectedIndex] ?? ""
        }

        Item {
            id: container

            width: parent.width
            // Half a row shows that there are more.
            height: Math.min(spinner.labels.length, skin.state.endsWith("Landscape") ? 3.5 : 6.5) * Theme.target
            visible: skin.state.includes("Open")

            SpinnerList {
                id: spinner

                anchors.fill: parent
            }
        }

        Button {
            id: done

            anchors.right: parent.right
            width: Theme.buttonWidth
            label: "Done"
        }
    }
}
