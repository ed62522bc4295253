import QtQuick
import Ostrel.Platform

/// The rows of a SpinnerList, over an indicator that slides to the selected one. It asks for the
/// height of up to six rows, and scrolls when it is given less than all need.
Scroller {
    id: skin

    required property SpinnerList hostComponent
    /// Its implicit height is that of every row.
    property Component selectionIndicator: Rectangle {
        implicitHeight: Theme.target
        radius: Theme.controlRadius
        color: Theme.selected
    }
    readonly property real rowHeight: indicator.implicitHeight
    readonly property real selectionY: Math.max(0, hostComponent.selectedIndex) * rowHeight

    function revealSelection() {
        if (selectionY < contentY || selectionY + rowHeight > contentY + height)
            scrollKeys.scrollTo(selectionY - (height - rowHeight) / 2);
    }

    implicitWidth: 2 * Theme.buttonWidth
    implicitHeight: Math.min(contentHeight, 6 * rowHeight)
    contentHeight: hostComponent.labels.length * rowHeight
    interactive: contentHeight > height
    activeFocusOnTab: false
    onSelectionYChanged: revealSelection()
    onHeightChanged: revealSelection()
    Accessible.role: Accessible.List
    Accessible.name: "Choices"

    Loader {
        id: indicator

        y: skin.selectionY
        width: skin.width
        visible: skin.hostComponent.selectedIndex >= 0
        sourceComponent: skin.selectionIndicator

        Behavior on y {
            NumberAnimation { duration: Theme.fadeDuration; easing.type: Easing.OutCubic }
        }
    }

    Repeater {
        model: skin.hostComponent.labels
        delegate: SpinnerListRow {}
        onItemAdded: (index, item) => {
            const row = item as SpinnerListRow;
            row.list = skin.hostComponent;
            row.height = Qt.binding(() => skin.rowHeight);
        }
    }
}
