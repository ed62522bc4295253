import QtQuick
import Ostrel.Platform

StyleSheet {
    function file(path) {
        return Qt.resolvedUrl(path);
    }

    rules: ({
        // Text inputs

        // The shell
    })
}
