import QtQuick
import Ostrel.Platform

/// A page that scrolls one card, with its content in a column.
Scroller {
    id: page

    default property alias content: column.data
    readonly property int inset: Math.min(Theme.sideMargin(width), Theme.section)

    contentHeight: card.height + 2 * inset

    Card {
        id: card

        parent: page.contentItem
        x: Theme.sideMargin(page.width)
        y: page.inset
        width: page.width - 2 * x
        height: column.height + 2 * page.inset

        Column {
            id: column

            x: page.inset
            y: page.inset
            width: parent.width - 2 * x
            spacing: Theme.padding
        }
    }
}
