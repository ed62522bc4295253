import QtQuick
import Ostrel.Platform

StyleSheet {
    rules: ({
        // The density class that skins choose artwork by. Qt scales for the screen itself.
        "global": { applicationDPI: 160 },
        "Application": { skinClass: Qt.resolvedUrl("ApplicationSkin.qml") },
        "ViewNavigator": { skinClass: Qt.resolvedUrl("ViewNavigatorSkin.qml") },
        "ActionBar": { skinClass: Qt.resolvedUrl("ActionBarSkin.qml"), chromeColor: Theme.chrome },
        "Callout": { skinClass: Qt.resolvedUrl("CalloutSkin.qml") },
        "RadioButton": { skinClass: Qt.resolvedUrl("RadioButtonSkin.qml") },
        "SpinnerList": { skinClass: Qt.resolvedUrl("SpinnerListSkin.qml") },
        "ButtonBase": { skinClass: Qt.resolvedUrl("PlainButtonSkin.qml") }
    })
}
