import QtQuick
import Ostrel.Platform

/// A white surface on the ground.
Rounded {
    color: Theme.card
    corner: Theme.radius
    border { width: Theme.hairline; color: Theme.line }
}
