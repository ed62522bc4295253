import QtQuick
import Ostrel.Platform

StyleSheet {
    function file(path) {
        return Qt.resolvedUrl(path);
    }

    rules: ({
        // Buttons and pop-ups

        // Text

        // Sliders and radio buttons

        // The numeric keypad

        // Information bubbles
    })
}
