import QtQuick

/// Animates nothing for its `duration`, by default until the next frame. It keeps the animations'
/// time, whereas a PauseAnimation that runs alone falls back on the system's clock.
NumberAnimation {
    duration: 1
}
