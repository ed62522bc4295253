import QtQuick
import Ostrel.Platform

/// A white surface on the ground.
Rectangle {
    color: Theme.card
    radius: Theme.radius
    border { width: Theme.hairline; color: Theme.line }
}
