import QtQuick
import Ostrel.Platform

/// Makes a Flickable work by keyboard: `Keys.onPressed` hands it the keys, and it keeps the control
/// that has the focus in sight.
QtObject {
    id: keys

    required property Flickable flickable
    readonly property Item focused: flickable.Window.activeFocusItem

    function scrollTo(y) {
        const top = flickable.originY - flickable.topMargin;
        const end = flickable.originY + flickable.contentHeight + flickable.bottomMargin;
        flickable.contentY = Math.max(top, Math.min(y, end - flickable.height));
    }

    function handle(event) {
        const page = flickable.height - Theme.target;
        const step = {
            [Qt.Key_Up]: -Theme.target,
            [Qt.Key_Down]: Theme.target,
            [Qt.Key_PageUp]: -page,
            [Qt.Key_PageDown]: page,
            [Qt.Key_Home]: -Infinity,
            [Qt.Key_End]: Infinity
        }[event.key];
        event.accepted = step !== undefined && flickable.interactive;
        if (event.accepted)
            scrollTo(flickable.contentY + step);
    }

    function reveal(item) {
        let ancestor = item;
        while (ancestor && ancestor !== flickable.contentItem)
            ancestor = ancestor.parent;
        if (!ancestor || item.height > flickable.height)
            return;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - Theme.gap;
        const bottom = top + item.height + 2 * Theme.gap;
        if (top < flickable.contentY)
            scrollTo(top);
        else if (bottom > flickable.contentY + flickable.height)
            scrollTo(bottom - flickable.height);
    }

    onFocusedChanged: reveal(focused)
}
