import QtQuick
import Ostrel.App
import Ostrel.Platform

/// One help topic: its label above a card of its questions.
Item {
    id: row

    required property var modelData
    readonly property HelpList list: (ListView.view as ListSkin)?.hostComponent as HelpList
    readonly property int minimumHeight: 120
    readonly property int maximumHeight: 700

    width: ListView.view?.width ?? 0
    height: Math.max(minimumHeight, Math.min(label.height + lstQuestions.contentHeight + 2 * Theme.gap, maximumHeight))

    Heading {
        id: label

        x: Theme.sideMargin(row.width)
        width: row.width - 2 * x
        bottomPadding: Theme.gap
        font: Theme.strong
        color: Theme.muted
        text: row.modelData.topicLabel
    }

    Card {
        anchors { left: label.left; right: label.right; top: label.bottom; bottom: parent.bottom }

        Scroller {
            id: lstQuestions

            anchors { fill: parent; margins: Theme.gap }
            contentHeight: questions.height
            interactive: contentHeight > height + 1

            Column {
                id: questions

                width: lstQuestions.width

                Repeater {
                    model: row.modelData.topicQuestions
                    delegate: HelpCategoryListItemRendererWordWarping {}
                    onItemAdded: (index, item) => {
                        const question = item as HelpCategoryListItemRendererWordWarping;
                        question.list = Qt.binding(() => row.list);
                    }
                }
            }
        }
    }
}
