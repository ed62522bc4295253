import QtQuick
import Ostrel.Platform

/// Scrolls vertically, by finger, mouse and keyboard. It is a tab stop while there is more to see.
Flickable {
    id: scroller

    readonly property ScrollKeys scrollKeys: ScrollKeys { flickable: scroller }
    /// What a screen reader calls it.
    property int role: Accessible.Pane

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: activeFocus || contentHeight > height + 1
    Keys.onPressed: event => scrollKeys.handle(event)
    // Offered only while it is a stop of its own; otherwise what it holds stands in its place.
    Accessible.name: "Scrollable content"
    Accessible.description: "Scroll with the arrow keys."
    Accessible.ignored: !visible || !activeFocusOnTab

    FocusRing {
        parent: scroller
        visible: scroller.scrollKeys.focused === scroller
    }

    ScrollIndicator {
        flickable: scroller
    }
}
