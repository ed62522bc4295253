import QtQuick
import Ostrel.Platform

/// The base of every ListBase's skin. A row reaches its list as
/// `(ListView.view as ListSkin).hostComponent`.
List {
    id: skin

    required property ListBase hostComponent
    readonly property real position: contentY - originY + topMargin
    property real requestedPosition

    function holdPosition() {
        if (settling.running)
            scrollKeys.scrollTo(originY - topMargin + requestedPosition);
    }

    focus: true
    model: hostComponent.dataProvider
    // A new model makes its first row the current one, which would live on out of sight.
    onModelChanged: currentIndex = -1
    onPositionChanged: hostComponent.verticalScrollPosition = position
    onContentHeightChanged: holdPosition()
    onOriginYChanged: holdPosition()
    onHeightChanged: holdPosition()
    onMovementStarted: settling.stop()
    contentItem.onChildrenChanged: ordering.restart()

    // Once for all the rows that one step of scrolling makes.
    Delay {
        id: ordering

        onFinished: skin.hostComponent.orderRows(skin.contentItem)
    }

    // New rows find their heights over the first frames. The requested position is held meanwhile.
    Delay {
        id: settling

        duration: Theme.fadeDuration
    }

    Connections {
        function onScrollRequested(position) {
            skin.forceLayout();
            skin.requestedPosition = position;
            settling.restart();
            skin.holdPosition();
        }

        target: skin.hostComponent
    }
}
