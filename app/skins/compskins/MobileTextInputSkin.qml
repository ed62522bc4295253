import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// A field over its style "bgImage". While the control shows its own indicator and is invalid, the
/// style "requireIndicatorDisplaySource" stands to the right of it.
TextInputSkinBase {
    id: skin

    fill: background.visible ? "transparent" : Theme.card
    textDisplay.color: hostComponent.styles.isTextHidden ? "transparent" : Theme.ink

    BorderImage {
        id: background

        anchors.fill: parent
        z: -1
        visible: status === BorderImage.Ready
        source: skin.hostComponent.styles.bgImage ?? ""
        border { left: Theme.radius; top: Theme.radius; right: Theme.radius; bottom: Theme.radius }
    }

    RequiredIcon {
        anchors { left: parent.right; leftMargin: Theme.halfGap + Theme.hairline; verticalCenter: parent.verticalCenter }
        visible: skin.hostComponent.isRequireIndicatorDisplayInternal && !skin.hostComponent.isValid
            && String(source) !== ""
        source: skin.hostComponent.styles.requireIndicatorDisplaySource ?? ""
    }
}
