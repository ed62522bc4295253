import QtQuick
import Ostrel.Platform

/// A compiled-in SVG drawing, in `color` unless that is transparent.
IconBase {
    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize
}
