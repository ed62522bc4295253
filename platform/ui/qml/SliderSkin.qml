import QtQuick
import QtQuick.Templates as T
import Ostrel.Platform

/// The base of every slider's skin. It draws nothing; a skin makes its thumb the `handle`.
T.Slider {
    id: skin

    required property SliderBase hostComponent
    readonly property bool thumbDown: pressed || grip.pressed

    focus: true
    from: hostComponent.minimum
    to: hostComponent.maximum
    value: hostComponent.value
    onPressedChanged: pressed ? hostComponent.pressTrack() : hostComponent.release()
    onMoved: hostComponent.moveOnTrack(position)
    Keys.onPressed: event => event.accepted = skin.hostComponent.pressKey(event.key)

    Accessible.role: Accessible.Slider
    Accessible.name: hostComponent.accessibleName
    Accessible.onIncreaseAction: hostComponent.pressKey(Qt.Key_Right)
    Accessible.onDecreaseAction: hostComponent.pressKey(Qt.Key_Left)

    // A thumb that is taken hold of off its centre must not jump, as it would on the bare template.
    MouseArea {
        id: grip

        parent: skin.handle
        anchors.centerIn: parent
        width: Theme.target
        height: Theme.target
        preventStealing: true
        onPressed: mouse => {
            skin.forceActiveFocus(Qt.MouseFocusReason);
            skin.hostComponent.pressThumb(grip.mapToItem(skin, mouse.x, 0).x);
        }
        onPositionChanged: mouse => skin.hostComponent.dragThumb(grip.mapToItem(skin, mouse.x, 0).x)
        onReleased: skin.hostComponent.release()
        onCanceled: skin.hostComponent.release()
    }
}
