import QtQuick
import Ostrel.Platform

/// Lies over a Flickable and watches the finger or the mouse, without taking it from anything.
Item {
    id: area

    required property Flickable flickable
    /// The pointer has moved too far for a tap. It holds until the release has been delivered.
    property bool isDragged: false

    /// A drag up or down has ended, in a direction in which there was nothing left to scroll.
    signal swiped()

    // Beside the Flickable: inside it, a drag of the mouse would be filtered out.
    parent: flickable.parent
    x: flickable.x
    y: flickable.y
    z: flickable.z + 1
    width: flickable.width
    height: flickable.height

    Delay {
        id: delivery

        onFinished: area.isDragged = false
    }

    PointHandler {
        id: pointer

        property point travel
        property bool beganAtTop
        property bool beganAtEnd

        function begin() {
            travel = Qt.point(0, 0);
            beganAtTop = area.flickable.atYBeginning;
            beganAtEnd = area.flickable.atYEnd;
        }

        function follow() {
            travel = Qt.point(point.scenePosition.x - point.scenePressPosition.x,
                              point.scenePosition.y - point.scenePressPosition.y);
            if (Math.hypot(travel.x, travel.y) > Theme.padding)
                area.isDragged = true;
        }

        function end() {
            const isVertical = Math.abs(travel.y) >= Math.max(Theme.target, Math.abs(travel.x));
            if (isVertical && (travel.y > 0 ? beganAtTop : beganAtEnd))
                area.swiped();
            delivery.restart();
        }

        acceptedButtons: Qt.LeftButton
        onActiveChanged: active ? begin() : end()
        onPointChanged: if (active) follow()
    }
}
