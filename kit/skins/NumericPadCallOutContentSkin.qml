import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// The title and the typed text, over three columns of keys and the three buttons.
Item {
    id: skin

    required property NumericPadCallOutContent hostComponent
    readonly property Item numericPadButtonContainerLayout: numericPadButtonContainer
    readonly property real innerWidth: width - 2 * Theme.padding
    readonly property real columnWidth: (innerWidth - 2 * Theme.gap) / 3
    /// What a screen reader calls it.
    property int role: Accessible.Dialog

    Accessible.name: "Numeric keypad"

    Component {
        id: numericPadButton

        ImageButton {}
    }

    Component {
        id: backspaceButton

        ImageButton { accessibleName: "Backspace" }
    }

    Heading {
        id: titleDisplay

        x: Theme.padding
        y: Theme.padding
        width: skin.innerWidth
        bottomPadding: Theme.gap
        font: Theme.strong
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    Field {
        id: textDisplay

        anchors.top: titleDisplay.text === "" ? titleDisplay.top : titleDisplay.bottom
        anchors.bottom: contentGroupLayout.top
        x: Theme.padding
        width: skin.innerWidth
        focus: true
        readOnly: true
        selectByMouse: false
        horizontalAlignment: Text.AlignRight
        font: Theme.headline
        Keys.forwardTo: [skin.hostComponent]
        Accessible.name: "Number"
    }

    Column {
        id: contentGroupLayout

        anchors.bottom: parent.bottom
        padding: Theme.padding
        spacing: Theme.gap

        Grid {
            id: numericPadButtonContainer

            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
        }

        Row {
            id: numericPadButtonContainerAlternative

            width: skin.innerWidth
            spacing: Theme.gap
        }

        Row {
            topPadding: Theme.gap
            spacing: Theme.gap

            ImageButton { id: btnReset; width: skin.columnWidth; label: "Reset" }
            ImageButton { id: btnCancel; width: skin.columnWidth; label: "Cancel" }
            ImageButton { id: btnClose; width: skin.columnWidth; label: "Done"; styleName: "numericPadConfirm" }
        }
    }
}
