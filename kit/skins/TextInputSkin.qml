import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// A plain field. The indicator shows only over an empty one, so it can lie inside.
TextInputSkinBase {
    RequiredIcon {
        id: requireIndicatorDisplay

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: false
    }
}
