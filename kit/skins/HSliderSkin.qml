import QtQuick
import Ostrel.Platform
import Ostrel.Kit

CompositeSliderSkin {
    valueDisplay: lblValue

    StyledLabel {
        id: lblValue

        anchors { right: parent.right; rightMargin: Theme.halfGap }
        horizontalAlignment: Text.AlignRight
        defaultFont: Theme.strong
    }
}
