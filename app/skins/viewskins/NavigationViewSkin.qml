import QtQuick
import Ostrel.App
import Ostrel.Platform

Rectangle {
    id: skin

    required property NavigationView hostComponent
    /// The tab that each page belongs to.
    readonly property var tabs: ({
        home: 0, message: 0,
        ostrelVelder: 1,
        benefitProviders: 2, benefitProvidersDetail: 2,
        help: 3, helpDetails: 3
    })

    implicitHeight: Theme.tabBarHeight
    color: Theme.chrome

    Item {
        id: contentGroup

        anchors.fill: parent
    }

    ButtonBar {
        id: tabBar

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.measure)
        height: parent.height
        selectedIndex: skin.tabs[skin.hostComponent.page] ?? -1
    }
}
