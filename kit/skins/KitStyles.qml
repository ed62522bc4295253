import QtQuick
import Ostrel.Platform

StyleSheet {
    function file(path) {
        return Qt.resolvedUrl(path);
    }

    rules: ({
        // Buttons and pop-ups
        "StyledButton": { skinClass: file("DefaultButtonSkin.qml") },

        // Text

        // Sliders and radio buttons

        // The numeric keypad

        // Information bubbles
    })
}
