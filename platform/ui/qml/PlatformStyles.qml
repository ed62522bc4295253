import QtQuick
import Ostrel.Platform

StyleSheet {
    rules: ({
        "Application": { skinClass: Qt.resolvedUrl("ApplicationSkin.qml") },
        "ViewNavigator": { skinClass: Qt.resolvedUrl("ViewNavigatorSkin.qml") },
        "ActionBar": { skinClass: Qt.resolvedUrl("ActionBarSkin.qml"), chromeColor: Theme.chrome },
        "Callout": { skinClass: Qt.resolvedUrl("CalloutSkin.qml") },
        "RadioButton": { skinClass: Qt.resolvedUrl("RadioButtonSkin.qml") },
        "ButtonBase": { skinClass: Qt.resolvedUrl("PlainButtonSkin.qml") }
    })
}
