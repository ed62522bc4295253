import QtQuick
import Ostrel.Platform

/// A slim bar at the right of `flickable` that shows whenever there is more to see, and that a
/// mouse can drag.
Item {
    id: bar

    required property Flickable flickable
    readonly property real size: flickable.visibleArea.heightRatio
    readonly property real position: flickable.visibleArea.yPosition
    readonly property bool pressed: dragger.pressed
    readonly property real inset: Theme.stroke + Theme.hairline
    readonly property real track: height - 2 * inset
    // The handle is never shorter than a target, and so moves over a shorter way.
    readonly property real visualSize: Math.max(size, Math.min(1, Theme.target / Math.max(1, track)))
    readonly property real visualPosition: size < 1 ? Math.max(0, Math.min(position, 1 - size)) * (1 - visualSize) / (1 - size) : 0

    function scrollTo(handleTop) {
        const reach = 1 - visualSize;
        const share = reach > 0 ? Math.max(0, Math.min(1, handleTop / track / reach)) : 0;
        const whole = flickable.contentHeight + flickable.topMargin + flickable.bottomMargin;
        flickable.contentY = flickable.originY - flickable.topMargin + share * (1 - size) * whole;
    }

    parent: flickable
    anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
    z: 1
    width: Theme.gap + Theme.stroke
    visible: size > 0 && size < 1
    Accessible.ignored: true

    Rounded {
        id: handle

        x: bar.inset
        y: bar.inset + bar.visualPosition * bar.track
        width: bar.width - 2 * bar.inset
        height: bar.visualSize * bar.track
        corner: width / 2
        color: Theme.outline
        opacity: bar.pressed ? 1 : Theme.disabledOpacity
    }

    MouseArea {
        id: dragger

        property real grip: 0

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            const isOnHandle = mouse.y >= handle.y && mouse.y <= handle.y + handle.height;
            grip = isOnHandle ? mouse.y - handle.y : handle.height / 2;
            bar.scrollTo(mouse.y - grip - bar.inset);
        }
        onPositionChanged: mouse => bar.scrollTo(mouse.y - grip - bar.inset)
    }
}
