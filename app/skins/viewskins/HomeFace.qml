import QtQuick
import Ostrel.App

/// One face of the home screen. It is made when it is first chosen, and then kept.
Loader {
    id: face

    required property HomeView view
    required property string name
    readonly property bool isChosen: view.homeViewState === name

    function make() {
        if (isChosen)
            active = true;
    }

    anchors.fill: parent
    active: false
    opacity: 0
    visible: isChosen || opacity > 0
    enabled: isChosen
    onIsChosenChanged: make()
    onLoaded: view.findSkinParts()
    Component.onCompleted: make()
}
