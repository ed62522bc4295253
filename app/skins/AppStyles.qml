import QtQuick
import Ostrel.App
import Ostrel.Platform

StyleSheet {
    function file(path) {
        return Qt.resolvedUrl(path);
    }

    function tab(icon, selectedIcon) {
        return { icon: icon, selectedIcon: selectedIcon };
    }

    inheriting: ["mobileApplicationWidth", "mobileApplicationHeight"]

    rules: ({
        "global": {
            isSelectedTrueColor: Theme.selected,
            isSelectedFalseColor: Theme.card
        },

        // Text inputs
        "TextInput": {
            // Not "mobile": there an emptied month or year would take its minimum and show it.
            platform: "desktop",
            skinClass: file("compskins/MobileTextInputSkin.qml"),
            bgImage: file("artwork/textInputBackground.svg"),
            requireIndicatorDisplaySource: "qrc:/qt/qml/Ostrel/Kit/skins/icons/required.svg"
        },

        // Buttons
        "Button": {
            skinClass: file("compskins/MobileButtonSkin.qml"),
            upImage: file("artwork/MobileButtonUpVectil.qml"),
            downImage: file("artwork/MobileButtonDownVectil.qml"),
            upFontColor: Theme.inkOnAccent,
            downFontColor: Theme.inkOnAccent,
            mobileBackgroundColorUp: Theme.neutral
        },
        ".danger": { mobileBorderColorUp: Theme.accent, mobileBackgroundColorUp: Theme.danger },
        ".secondary": {
            upImage: file("artwork/Button_up.qml"),
            downImage: file("artwork/Button_down.qml"),
            upFontColor: Theme.accent,
            downFontColor: Theme.accentPressed
        },
        ".quiet": {
            upImage: file("artwork/MobileButtonNoBGVectil.qml"),
            downImage: file("artwork/MobileButtonDownVectilWhiteBG.qml"),
            upFontColor: Theme.accent,
            downFontColor: Theme.accentPressed
        },

        // Lists
        "SpinnerList": { skinClass: file("compskins/TickedSpinnerListContainerSkin.qml") },

        // The action bar
        ".barButton": {
            skinClass: file("compskins/MobileButtonSkinImageOnly.qml"),
            upImage: "",
            downImage: file("artwork/barHighlight.svg"),
            upFontColor: Theme.inkOnChrome,
            downFontColor: Theme.inkOnChrome,
            focusColor: Theme.accentOnChrome
        },
        ".back": { upIconImage: Icons.back },
        ".information": { upIconImage: Icons.information },
        "ActionBar": { skinClass: file("compskins/ActionBarSkin1.qml") },
        "ViewBridge": {
            actionBarChromeColor: Theme.chrome,
            actionBarSkinClass: file("compskins/ActionBarSkin1.qml"),
            applicationLRMargin: Theme.section,
            applicationTBMargin: Theme.section
        },

        // The tab bar
        "NavigationView": {
            skinClass: file("viewskins/NavigationViewSkin.qml"),
            navigatorViewHeight: Theme.tabBarHeight,
            navigatorTab1Style: "homeTab",
            navigatorTab2Style: "guideTab",
            navigatorTab3Style: "providersTab",
            navigatorTab4Style: "helpTab"
        },
        "ButtonBar": { skinClass: file("compskins/ButtonBarSkin.qml") },
        "MobileButtonBarButton": {
            skinClass: file("compskins/NavigatorTabButtonBarButtonSkin.qml"),
            cornerRadius: Theme.controlRadius,
            color: Theme.inkOnChrome,
            selectedColor: Theme.accentOnChrome
        },
        ".homeTab": tab(Icons.home, Icons.homeSelected),
        ".guideTab": tab(Icons.guide, Icons.guideSelected),
        ".providersTab": tab(Icons.providers, Icons.providersSelected),
        ".helpTab": tab(Icons.help, Icons.helpSelected),

        // Pop-ups
        "MobileAlert": { skinClass: file("compskins/MobileAlertSkin.qml") },
        ".helpAlert": {
            skinClass: file("compskins/HelpMobileAlertSkin.qml"),
            backgroundColor: Theme.card,
            backgroundAlpha: 1
        },
        "ProgressPopUp": {
            skinClass: file("compskins/ProgressPopUpSkin.qml"),
            backgroundColor: Theme.card,
            backgroundAlpha: 1
        },

        // Home
        "HomeViewBridge": {
            skinClass: file("viewskins/HomeViewBridgeSkin.qml"),
            actionBarChromeColorHome: Theme.chrome,
            actionBarSkinClassHome: file("compskins/ActionBarSkin1.qml"),
            actionBarChromeColorRegistration: Theme.chrome,
            actionBarSkinClassRegistration: file("compskins/ActionBarSkin2.qml"),
            actionBarChromeColorRegsConfirm: Theme.chrome,
            actionBarSkinClassRegsConfirm: file("compskins/ActionBarSkin3.qml"),
            actionBarChromeColorMarket: Theme.chrome,
            actionBarSkinClassMarket: file("compskins/ActionBarSkin4.qml")
        },
        "HomeView": { skinClass: file("viewskins/HomeViewSkin.qml") },
        "NoMarketOrBenefitsOptionWarning": {
            skinClass: file("compskins/NoMarketOrBenefitsOptionWarningSkin.qml")
        },
        "MessageList": {
            skinClass: file("compskins/MessageListSkin.qml"),
            isReadMessageTrueIconUp: Icons.read,
            isReadMessageTrueIconDown: Icons.read,
            isReadMessageFalseIconUp: Icons.unread,
            isReadMessageFalseIconDown: Icons.read,
            isReadArrowTrueIconUp: Icons.forward,
            isReadArrowTrueIconDown: Icons.forward,
            isReadArrowFalseIconUp: Icons.forward,
            isReadArrowFalseIconDown: Icons.forward,
            isActiveTrueDeleteIcon: Icons.bin,
            isActiveFalseDeleteIcon: Icons.binOpen
        },
        ".refresh": { upIconImage: Icons.refresh },
        "DeveloperMenu": { skinClass: file("compskins/DeveloperMenuSkin.qml") },

        // Registration
        "RegistrationView": { skinClass: file("viewskins/RegistrationViewSkin.qml") },
        ".checkBox": { skinClass: file("compskins/CheckBoxSkin.qml") },
        "LinkedConfirmationPanel": {
            linkUpFontColor: Theme.inkOnAccent,
            linkUpArrowDisplay: Icons.arrow,
            linkDownFontColor: Theme.selected,
            linkDownArrowDisplay: Icons.arrowPressed
        },
        "ConfirmationComponentRegistration": {
            skinClass: file("compskins/ConfirmationComponentRegistrationSkin.qml")
        },

        // The selectors
        "MarketSelectorView": {
            skinClass: file("viewskins/MarketSelectorViewSkin.qml"),
            navigatorViewHeight: Theme.tabBarHeight,
            actionBarButtonHeight: Theme.actionBarHeight
        },
        "ConfirmationComponentMarket": { skinClass: file("compskins/ConfirmationComponentMarketSkin.qml") },
        "BenefitProvidersSelectorView": { skinClass: file("viewskins/BenefitProvidersSelectorViewSkin.qml") },
        ".dropDown": { skinClass: file("compskins/DropDownToggleSkin.qml") },

        // A message
        "MessageViewBridge": { skinClass: file("viewskins/MessageViewBridgeSkin.qml") },
        "MessageView": { skinClass: file("viewskins/MessageViewSkin.qml") },
        ".delete": { upIconImage: Icons.bin, upFontColor: Theme.danger, downFontColor: Theme.dangerPressed },

        // The decision tree
        "UseOstrelVelderViewBridge": { skinClass: file("viewskins/UseOstrelVelderViewBridgeSkin.qml") },
        "UseOstrelVelderView": {
            skinClass: file("viewskins/UseOstrelVelderViewSkin.qml"),
            applicationLRMargin: Theme.section,
            applicationTBMargin: Theme.section
        },
        "UseOstrelVelderList": { skinClass: file("compskins/UseOstrelVelderListSkin.qml") },
        ".guideText": { color: Theme.inkOnChrome, linkColor: "#049FDB", linkHoverColor: "#CCDEF0" },
        // The light hover colour is meant for navy, and would all but vanish on a card.
        ".answerText": { color: "#6D6E71", linkHoverColor: Theme.accent },

        // Benefit providers
        "BenefitProvidersViewBridge": { skinClass: file("viewskins/BenefitProvidersViewBridgeSkin.qml") },
        "BenefitProvidersView": { skinClass: file("viewskins/BenefitProvidersViewSkin.qml") },
        "BenefitProvidersHomeView": { skinClass: file("viewskins/BenefitProvidersHomeViewSkin.qml") },
        ".groupToggle": { skinClass: file("compskins/ToggleButtonSkin.qml") },
        ".retirementToggle": { skinClass: file("compskins/RetirementProvidersToggleButtonSkin.qml") },
        "BenefitProvidersDetailViewBridge": {
            skinClass: file("viewskins/BenefitProvidersDetailViewBridgeSkin.qml")
        },
        "BenefitProvidersDetailView": { skinClass: file("viewskins/BenefitProvidersDetailViewSkin.qml") },
        "BenefitProvidersDetailList": {
            skinClass: file("compskins/BenefitProvidersDetailListSkin.qml"),
            iconPhoneUp: Icons.phone,
            iconPhoneDown: Icons.phonePressed,
            iconMemberSiteUp: Icons.site,
            iconMemberSiteDown: Icons.sitePressed,
            iconProviderDirectoryUp: Icons.directory,
            iconProviderDirectoryDown: Icons.directoryPressed,
            iconRightArrowUp: Icons.forward,
            iconRightArrowDown: Icons.forwardPressed
        },
        ".providerNote": { color: Theme.muted },

        // Help
        "HelpViewBridge": { skinClass: file("viewskins/HelpViewBridgeSkin.qml") },
        "HelpView": { skinClass: file("viewskins/HelpViewSkin.qml") },
        "HelpList": { skinClass: file("compskins/HelpListSkin.qml") },
        "HelpDetailsViewBridge": { skinClass: file("viewskins/HelpDetailsViewBridgeSkin.qml") },
        "HelpDetailsView": { skinClass: file("viewskins/HelpDetailsViewSkin.qml") }
    })
}
