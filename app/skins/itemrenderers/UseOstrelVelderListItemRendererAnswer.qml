import QtQuick
import Ostrel.App
import Ostrel.Platform

/// A way on from an answer.
LinkRow {
    showsPlus: modelData.icon === "plus"
    ink: Theme.accent
}
