import QtQuick
import Ostrel.Platform

/// A rule from `x` to the right edge of its parent.
Rectangle {
    width: parent.width - x
    height: Theme.hairline
    color: Theme.line
}
