import QtQuick
import Ostrel.App
import Ostrel.Platform

/// A small table of equally wide columns. Each column names its `header` and the `key` of its cells.
Card {
    id: grid

    property var columns: []
    property var rows: []
    readonly property real columnWidth: (width - 2 * Theme.halfGap) / Math.max(1, columns.length)
    /// What a screen reader calls it.
    property int role: Accessible.Table

    function cellsOf(row) {
        return columns.map(column => ({ text: row[column.key], header: column.header, width: columnWidth }));
    }

    implicitHeight: headers.height + cells.height
    corner: Theme.controlRadius
    color: Theme.hovered
    Accessible.name: columns.map(column => column.header).join(", ")
    Accessible.ignored: !visible

    Grid {
        id: headers

        x: Theme.halfGap
        rows: 1
        verticalItemAlignment: Grid.AlignBottom

        Repeater {
            model: grid.columns.map(column => ({ text: column.header, width: grid.columnWidth }))
            delegate: DefaultGridHeaderRenderer {}
        }
    }

    Divider { y: headers.height }

    Grid {
        id: cells

        x: headers.x
        y: headers.height
        columns: Math.max(1, grid.columns.length)
        verticalItemAlignment: Grid.AlignVCenter

        Repeater {
            model: Array.from(grid.rows).reduce((all, row) => all.concat(grid.cellsOf(row)), [])

            delegate: Label {
                required property var modelData

                width: modelData.width
                padding: Theme.halfGap
                topPadding: Theme.padding
                bottomPadding: Theme.padding
                horizontalAlignment: Text.AlignHCenter
                font: Theme.strong
                text: modelData.text
                Accessible.role: Accessible.Cell
                Accessible.description: modelData.header
            }
        }
    }
}
