import QtQuick
import Ostrel.App
import Ostrel.Kit as Kit
import Ostrel.Platform

Item {
    id: skin

    required property RegistrationView hostComponent
    readonly property int inset: Math.min(Theme.sideMargin(width), Theme.section)
    readonly property int formWidth: Math.min(width - 2 * inset, Theme.formMeasure)

    readonly property Kit.MobileAlert helpAlert: Kit.MobileAlert {}
    readonly property Item bimgStep1: step1.badge
    readonly property Item bimgStep2: step2.badge
    readonly property Item bimgStep3: step3.badge
    readonly property Item lblStep1: step1.titleDisplay
    readonly property Item lblStep2: step2.titleDisplay
    readonly property Item lblStep3: step3.titleDisplay
    readonly property RegistrationDeveloperPanel developerPanel: developer.item as RegistrationDeveloperPanel
    readonly property Item chkbIsEnvironmentDev: developerPanel?.devSwitch ?? null
    readonly property Item txtiDeviceID: developerPanel?.tokenField ?? null
    readonly property Item txtiSIG: developerPanel?.keyField ?? null

    // The form judges the ranges: bounds on a field would clamp a mistake into a valid date.
    component Entry: Kit.TextInput {
        width: parent.width
        required: true
        isRequireIndicatorDisplayInternal: false
    }

    KeyboardAvoider {
        id: avoider

        idY: card.y + steps.y + step1.fieldsY
        dateY: card.y + steps.y + step2.fieldsY
        zipCodeY: card.y + steps.y + step3.fieldsY
        stageHeight: OstrelVelder.appStageHeight
        onSlideRequested: (from, to) => mover.play(from, to)
        onSettleRequested: mover.play(grpRegistration.y, 0)
    }

    NumberAnimation {
        id: mover

        function play(start, end) {
            mover.from = start;
            mover.to = end;
            mover.restart();
        }

        target: grpRegistration
        property: "y"
        easing.type: Easing.InOutSine
    }

    Scroller {
        id: scroller

        anchors.fill: parent
        visible: !confirmationComponentRegistration.visible
        // What has slid away can still be scrolled to.
        topMargin: -grpRegistration.y
        contentHeight: Math.max(height, grpRegistration.height)

        Item {
            id: grpRegistration

            width: scroller.width
            height: developer.y + (developer.active ? developer.height + skin.inset : 0)
            onYChanged: scroller.scrollKeys.reveal(scroller.scrollKeys.focused)

            Rectangle {
                width: parent.width
                height: card.y + Theme.row
                color: Theme.chrome
            }

            Column {
                id: header

                x: card.x
                width: card.width
                topPadding: skin.inset
                bottomPadding: skin.inset
                spacing: Theme.gap

                Heading {
                    id: lblRegistrationHeader

                    width: parent.width
                    font: Theme.headline
                    color: Theme.inkOnChrome
                    text: "Welcome to Ostrel Velder"
                }

                Label {
                    width: parent.width
                    color: Theme.mutedOnChrome
                    text: "Register in three quick steps to keep your benefits close at hand."
                }
            }

            Card {
                id: card

                x: Math.round((parent.width - width) / 2)
                y: header.height
                width: skin.formWidth
                height: steps.height + 2 * skin.inset
                // Ends the buttons' wide tap areas at the card's edge.
                clip: true

                Column {
                    id: steps

                    x: skin.inset
                    y: skin.inset
                    width: parent.width - 2 * x

                    FormStep {
                        id: step1

                        number: 1
                        title: "Your Ostrel 3-4 ID"

                        Kit.Button {
                            id: btnStep1Info

                            anchors { right: parent.right; rightMargin: -Theme.gap; bottom: parent.top }
                            styleName: "quiet information"
                            accessibleName: "What is my 3-4 ID?"
                        }

                        Entry {
                            id: txti34ID

                            accessibleName: "3-4 ID"
                            prompt: "e.g. abc1234"
                            isNumeric: false
                            restriction: "A-Za-z0-9"
                            maxChars: 20
                            ownStyles: ({ isTextHidden: !avoider.isIdShown })
                            onActiveFocusChanged: avoider.setFocused(KeyboardAvoider.Id, txti34ID.activeFocus)
                        }

                        FieldIndicator { id: lblRequiredIndicator34ID; field: txti34ID }
                    }

                    FormStep {
                        id: step2

                        number: 2
                        title: "Month and year of birth"

                        Entry {
                            id: txtiMonth

                            width: Math.round((parent.width - Theme.padding) / 2)
                            accessibleName: "Month"
                            prompt: "MM"
                            restriction: "0-9"
                            maxChars: 2
                            inputMethodHints: Qt.ImhDigitsOnly
                            onActiveFocusChanged: avoider.setFocused(KeyboardAvoider.Month, txtiMonth.activeFocus)
                        }

                        FieldIndicator { id: lblRequiredIndicatorMonth; field: txtiMonth }

                        Entry {
                            id: txtiYear

                            anchors.right: parent.right
                            width: txtiMonth.width
                            accessibleName: "Year"
                            prompt: "YYYY"
                            restriction: "0-9"
                            maxChars: 4
                            inputMethodHints: Qt.ImhDigitsOnly
                            onActiveFocusChanged: avoider.setFocused(KeyboardAvoider.Year, txtiYear.activeFocus)
                        }

                        FieldIndicator { id: lblRequiredIndicatorYear; field: txtiYear }
                    }

                    FormStep {
                        id: step3

                        number: 3
                        title: "Your home ZIP code"

                        Entry {
                            id: txtiZipCode

                            accessibleName: "ZIP code"
                            prompt: "e.g. 12345"
                            isNumeric: false
                            restriction: "A-Za-z0-9\\-"
                            maxChars: 10
                            onActiveFocusChanged: avoider.setFocused(KeyboardAvoider.ZipCode, txtiZipCode.activeFocus)
                        }

                        FieldIndicator { id: lblRequiredIndicatorZipCode; field: txtiZipCode }
                    }

                    Label {
                        id: lblRegistrationMessage

                        width: parent.width
                        bottomPadding: Theme.padding
                        visible: false
                        color: Theme.danger
                        text: "Please check all three steps."
                    }

                    Row {
                        spacing: Theme.padding

                        Kit.Button {
                            id: btnSubmit

                            width: steps.width - btnHelp.width - Theme.padding
                            label: "Submit"
                        }

                        Kit.Button {
                            id: btnHelp

                            width: Math.round(steps.width / 3)
                            styleName: "secondary"
                            label: "Help"
                        }
                    }
                }
            }

            // Not merely hidden elsewhere: its switch gets a refused registration accepted.
            Loader {
                id: developer

                x: card.x
                y: card.y + card.height + skin.inset
                width: card.width
                active: OstrelVelder.isDev
                sourceComponent: RegistrationDeveloperPanel {}
            }
        }
    }

    ConfirmationComponentRegistration {
        id: confirmationComponentRegistration

        anchors.fill: parent
        visible: false
        focus: visible
    }
}
