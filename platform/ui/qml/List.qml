import QtQuick
import Ostrel.Platform

/// A vertical list that makes only the rows in sight. Tab moves through its rows' controls.
ListView {
    id: list

    readonly property ScrollKeys scrollKeys: ScrollKeys { flickable: list }

    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    Keys.onPressed: event => scrollKeys.handle(event)

    ScrollIndicator {
        flickable: list
    }
}
