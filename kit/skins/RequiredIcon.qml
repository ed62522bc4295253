import QtQuick
import Ostrel.Platform

/// Marks a field whose required value is missing.
Icon {
    source: Qt.resolvedUrl("icons/required.svg")
    color: Theme.danger
    Accessible.role: Accessible.Graphic
    Accessible.name: "Required"
}
