import QtQuick
import Ostrel.App

/// A topic, or one of a question's choices.
LinkRow {
    height: 85
}
