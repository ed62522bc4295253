import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

/// A question stands on navy above its choices; an answer stands on a card.
ScreenSkin {
    id: skin

    required property UseOstrelVelderView hostComponent
    readonly property bool isAnswer: hostComponent.isAnswer
    readonly property int inset: Math.min(sideMargin, Theme.section)
    readonly property MobileAlert ostrelVelderPopUp: MobileAlert {}

    readonly property var ostrelColumns: [
        { header: "Your plan", key: "level" },
        { header: "Urgent care copay", key: "urgentCare" },
        { header: "Emergency room copay", key: "eR" }
    ]
    readonly property var nonOstrelColumns: [
        { header: "Your plan", key: "level" },
        { header: "Urgent care share", key: "urgentCareNonOstrel" },
        { header: "Emergency room copay", key: "eR" }
    ]

    navigationView.index: 7

    Scroller {
        id: contentGroup

        readonly property int screenId: skin.hostComponent.screenId

        width: parent.width
        height: parent.height
        contentHeight: lstUseOstrelVelder.y + lstUseOstrelVelder.height + Theme.gap
        // The link that had the focus is gone, and reading starts again at the top.
        onScreenIdChanged: {
            lblTitle.focus = true;
            contentY = 0;
        }

        Rectangle {
            width: contentGroup.width
            height: topDisplay.y + topDisplay.height
            color: Theme.chrome
            visible: !skin.isAnswer
        }

        Card {
            anchors.fill: topDisplay
            visible: skin.isAnswer
        }

        Column {
            id: topDisplay

            readonly property real room: width - leftPadding - rightPadding

            x: skin.sideMargin
            y: skin.isAnswer ? skin.inset : Theme.gap
            width: contentGroup.width - 2 * x
            padding: skin.isAnswer ? skin.inset : 0
            topPadding: skin.isAnswer ? skin.inset : Theme.section
            bottomPadding: skin.isAnswer ? skin.inset : Theme.section + Theme.gap
            spacing: skin.isAnswer ? Theme.padding : Theme.gap

            Heading {
                id: lblTitle

                width: topDisplay.room
                font: skin.isAnswer || skin.inset < Theme.section ? Theme.title : Theme.headline
                color: skin.isAnswer ? Theme.ink : Theme.inkOnChrome
            }

            Label {
                width: topDisplay.room
                visible: contentGroup.screenId === 1
                color: Theme.mutedOnChrome
                lineHeight: Theme.leading
                text: "Choose a topic to see where your care is covered best."
            }

            Divider {
                width: topDisplay.room
                visible: skin.isAnswer
            }

            DynamicTextArea {
                id: dtxaContent

                width: topDisplay.room
                visible: text !== ""
                isHeightContentRelated: true
                selectable: true
                styleName: skin.isAnswer ? "guideText answerText" : "guideText"
            }

            DataGrid {
                id: datagrid_32_33

                width: topDisplay.room
                visible: columns.length > 0
                columns: ({ 32: skin.ostrelColumns, 33: skin.nonOstrelColumns })[contentGroup.screenId] ?? []
                rows: columns.length > 0 ? skin.hostComponent.selectedMendrelLevels : []
            }

            DynamicTextArea {
                id: dtxaFootnote

                width: topDisplay.room
                visible: text !== ""
                isHeightContentRelated: true
                selectable: true
                styleName: dtxaContent.styleName
            }
        }

        UseOstrelVelderList {
            id: lstUseOstrelVelder

            x: topDisplay.x
            y: topDisplay.y + topDisplay.height + (skin.isAnswer ? Theme.padding : skin.inset)
            width: topDisplay.width
            followsAnswer: skin.isAnswer
        }
    }

    Picture {
        id: presentViewImageProxy

        width: parent.width
        height: parent.height
        visible: false
    }

    ParallelAnimation {
        id: slideParallel

        NumberAnimation {
            id: showTargetTransition

            target: contentGroup
            property: "x"
            duration: Theme.slideDuration
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            id: hideTargetTransition

            target: presentViewImageProxy
            property: "x"
            duration: showTargetTransition.duration
            easing: showTargetTransition.easing
        }
    }
}
