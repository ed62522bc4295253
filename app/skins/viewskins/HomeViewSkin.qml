import QtQuick
import Ostrel.App
import Ostrel.Platform

ScreenSkin {
    id: skin

    required property HomeView hostComponent

    // Each part is null until its face is made.
    readonly property Item registrationView: registrationFace.item as Item
    readonly property Item noMarketOrBenefitsOptionWarning: warningFace.item as Item
    readonly property Inbox homeGroup: homeFace.item as Inbox
    readonly property Item logoDisplay: homeGroup?.logoDisplay ?? null
    readonly property Item btnRefresh: homeGroup?.btnRefresh ?? null
    readonly property Item btnEdit: homeGroup?.btnEdit ?? null
    readonly property Item btnCancel: homeGroup?.btnCancel ?? null
    readonly property Item lstMessages: homeGroup?.lstMessages ?? null
    readonly property Item messageContainerScroller: homeGroup?.messageContainerScroller ?? null
    readonly property NewMessageStrip newMessageStatusContainer: homeGroup?.strip ?? null
    readonly property Animation showNewMessageTransition: newMessageStatusContainer?.opening ?? null
    readonly property Animation closeNewMessageTransition: newMessageStatusContainer?.closing ?? null

    navigationView.index: 1
    clip: true

    states: [
        State {
            name: registrationFace.name
            PropertyChanges { registrationFace.opacity: 1 }
        },
        State {
            name: warningFace.name
            PropertyChanges { warningFace.opacity: 1 }
        },
        State {
            name: homeFace.name
            PropertyChanges { homeFace.opacity: 1 }
        }
    ]

    // The first face does not fade in: it is the app's first frame.
    transitions: Transition {
        from: `${registrationFace.name},${warningFace.name},${homeFace.name}`

        NumberAnimation { property: "opacity"; duration: 2 * Theme.fadeDuration }
    }

    HomeFace {
        id: registrationFace

        view: skin.hostComponent
        name: "registrationState"
        sourceComponent: RegistrationView {
            mediator: "RegistrationMediator"
            index: 1
        }
    }

    HomeFace {
        id: warningFace

        view: skin.hostComponent
        name: "noMarketOrBenefitOptionsState"
        sourceComponent: NoMarketOrBenefitsOptionWarning {}
    }

    HomeFace {
        id: homeFace

        view: skin.hostComponent
        name: "homeState"
        sourceComponent: Inbox {}
    }
}
