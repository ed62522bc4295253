import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

/// The spinner opens beside the toggles in landscape. In portrait it opens under its toggle, and
/// the page scrolls up for the two lower ones.
Item {
    id: skin

    required property BenefitProvidersHomeView hostComponent
    readonly property string disabilityLabel: "Life & Disability Benefits"
    readonly property bool isSideBySide: state === "benefitOpenLandscape"
    readonly property real openPosition: ({
        tbtnLifeDisabilityBenefits: 167.5,
        tbtnOtherBenefits: 250
    })[hostComponent.spinnerListTrigger] ?? 0
    readonly property Item slotUnderTrigger: ({
        tbtnLifeDisabilityBenefits: lifeDisabilitySlot,
        tbtnOtherBenefits: otherSlot
    })[hostComponent.spinnerListTrigger] ?? healthSlot

    function startScrolling(from, to) {
        contentScrollerAnimation.from = from;
        contentScrollerAnimation.to = to;
        contentScrollerAnimation.start();
    }

    function endScrolling(position) {
        contentScrollerAnimation.stop();
        contentScroller.contentY = position;
    }

    onIsSideBySideChanged: reshaping.restart()

    states: [
        State { name: "benefitClose" },
        State { name: "benefitOpenLandscape" },
        State { name: "benefitOpenPortrait" }
    ]

    transitions: [
        Transition {
            from: "benefitClose"
            to: "benefitOpenLandscape"
            onRunningChanged: grpSpinnerListContainer.opacity = running ? 0 : 1

            NumberAnimation {
                target: grpSpinnerListContainer
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.fadeDuration
            }
        },
        Transition {
            from: "benefitClose"
            to: "benefitOpenPortrait"
            onRunningChanged: {
                grpSpinnerListContainer.opacity = running ? 0 : 1;
                if (skin.openPosition > 0 && running)
                    skin.startScrolling(0, skin.openPosition);
                else if (skin.openPosition > 0)
                    skin.endScrolling(skin.openPosition);
            }

            NumberAnimation {
                target: grpSpinnerListContainer
                property: "opacity"
                from: 0
                to: 1
                duration: contentScrollerAnimation.duration
            }
        },
        Transition {
            id: closing

            from: "benefitOpenPortrait,benefitOpenLandscape"
            to: "benefitClose"
            onRunningChanged: running ? skin.startScrolling(contentScroller.contentY, 0) : skin.endScrolling(0)

            PauseAnimation { duration: contentScrollerAnimation.duration }
        }
    ]

    NumberAnimation {
        id: contentScrollerAnimation

        target: contentScroller
        property: "contentY"
        duration: 250
        easing.type: Easing.OutCubic
    }

    // A turn to portrait puts the spinner under its toggle, which on a phone may be out of sight.
    Delay {
        id: reshaping

        duration: Theme.fadeDuration
        onFinished: {
            if (skin.state === "benefitOpenPortrait")
                contentScroller.scrollKeys.reveal(grpSpinnerListContainer);
        }
    }

    Scroller {
        id: contentScroller

        readonly property bool needsRoom: skin.state === "benefitOpenPortrait" || closing.running

        anchors.fill: parent
        contentHeight: Math.max(page.height, needsRoom ? height + skin.openPosition : 0)

        Column {
            id: page

            x: Theme.sideMargin(skin.width)
            width: skin.isSideBySide ? sideSlot.width : skin.width - 2 * x
            topPadding: Math.min(x, Theme.section)
            bottomPadding: topPadding
            spacing: Theme.padding

            Column {
                width: parent.width
                spacing: Theme.halfGap

                Heading {
                    id: lblTitle

                    width: parent.width
                    font: Theme.headline
                    text: "Find your providers"
                }

                Row {
                    spacing: Theme.halfGap

                    Label {
                        id: lblMarket

                        color: Theme.muted
                        text: "Your market:"
                        opacity: lblSelectedMarket.text ? 1 : 0
                        Accessible.ignored: opacity === 0
                    }

                    Label {
                        id: lblSelectedMarket

                        width: page.width - x
                        font: Theme.strong
                    }
                }
            }

            Column {
                id: toggles

                width: parent.width
                spacing: Theme.gap

                Column {
                    id: healthSlot

                    width: parent.width
                    spacing: Theme.gap

                    ToggleButton {
                        id: tbtnHealthBenefits

                        width: parent.width
                        styleName: "groupToggle"
                        label: "Health Benefits"
                    }
                }

                ToggleButton {
                    id: tbtnRetirementBenefits

                    width: parent.width
                    styleName: "retirementToggle"
                    label: "Retirement Benefits"
                }

                Column {
                    id: lifeDisabilitySlot

                    width: parent.width
                    spacing: Theme.gap

                    ToggleButton {
                        id: tbtnLifeDisabilityBenefits

                        width: parent.width
                        styleName: "groupToggle"
                        label: skin.disabilityLabel
                    }
                }

                Column {
                    id: otherSlot

                    width: parent.width
                    spacing: Theme.gap

                    ToggleButton {
                        id: tbtnOtherBenefits

                        width: parent.width
                        styleName: "groupToggle"
                        label: "Other Benefits"
                    }
                }
            }

            Flow {
                width: parent.width
                visible: OstrelVelder.isDev
                spacing: Theme.gap

                Button {
                    id: btnGetNewMessages

                    styleName: "secondary"
                    label: "New message"
                    onClicked: OstrelVelder.raiseTestActionEvent("Popup Notifs")
                }

                Button {
                    styleName: "secondary"
                    label: "Reset market"
                    onClicked: OstrelVelder.raiseTestActionEvent("Reset Market  -1")
                }

                Button {
                    styleName: "secondary"
                    label: "Reset retirement group"
                    onClicked: OstrelVelder.raiseTestActionEvent("Reset Retirement Option -1")
                }
            }
        }
    }

    // It does not scroll with the page, and rises in a low window, so that Done stays in sight.
    Column {
        id: sideSlot

        x: skin.width - page.x - width
        y: Math.min(toggles.y, skin.height - height - Theme.gap)
        width: (skin.width - Theme.padding) / 2 - page.x
    }

    Card {
        id: grpSpinnerListContainer

        parent: skin.isSideBySide ? sideSlot : skin.slotUnderTrigger
        width: parent.width
        height: btnDone.y + btnDone.height + Theme.gap
        visible: skin.isSideBySide || skin.state === "benefitOpenPortrait"
        // Keeps the reach of the button from the toggle below.
        clip: true

        SpinnerList {
            id: slstProviderSelector

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            height: Math.min(implicitHeight, Math.max(Theme.target, skin.height - btnDone.height - 5 * Theme.gap))
        }

        Button {
            id: btnDone

            anchors { left: parent.left; right: parent.right; top: slstProviderSelector.bottom; margins: Theme.gap }
            label: "Done"
        }
    }
}
