import QtQuick
import Ostrel.App

/// A screen has few links, and they scroll with its text, so all rows are made.
Column {
    id: skin

    required property UseOstrelVelderList hostComponent

    Component {
        id: choiceRow

        UseOstrelVelderListItemRenderer {}
    }

    Component {
        id: answerRow

        UseOstrelVelderListItemRendererAnswer {}
    }

    Repeater {
        model: skin.hostComponent.dataProvider
        delegate: skin.hostComponent.followsAnswer ? answerRow : choiceRow
        onItemAdded: (index, item) => (item as LinkRow).clicked.connect(() => skin.hostComponent.selectLink(index))
    }
}
