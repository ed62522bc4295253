import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// The base of the composite sliders' skins: the slider between its buttons, under the value
/// display that a skin adds.
Item {
    id: skin

    required property CompositeSlider hostComponent
    property Item valueDisplay

    readonly property alias slider: slider
    readonly property alias btnMinus: btnMinus
    readonly property alias btnPlus: btnPlus
    readonly property string name: hostComponent.accessibleName || "Value"

    implicitWidth: 6 * Theme.target
    implicitHeight: row.y + row.implicitHeight

    Row {
        id: row

        readonly property real buttonsWidth: btnPlus.visible ? 2 * (btnPlus.width + spacing) : 0

        y: skin.valueDisplay?.visible ? skin.valueDisplay.height + Theme.halfGap : 0
        z: 1 // The data tip reaches over the value display.
        spacing: Theme.gap

        ButtonBase {
            id: btnMinus

            y: (Theme.target - height) / 2
            accessibleName: `Decrease ${skin.name}`
        }

        AdvancedHSlider {
            id: slider

            width: skin.hostComponent.styles.sliderWidth ?? skin.width - row.buttonsWidth
            accessibleName: skin.name
        }

        ButtonBase {
            id: btnPlus

            y: btnMinus.y
            accessibleName: `Increase ${skin.name}`
        }
    }
}
