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

        // Sliders
        "AdvancedHSlider": { skinClass: file("AdvancedHSliderSkin.qml") },
        ".sliderHighlight": { skinClass: file("SliderHighlightSkin.qml") },
        ".sliderBaseValue": { skinClass: file("SliderBaseValueSkin.qml") },
        ".sliderMinus": { skinClass: file("SliderStepButtonSkin.qml"), icon: file("artwork/minus.svg") },
        ".sliderPlus": { skinClass: file("SliderStepButtonSkin.qml"), icon: file("artwork/plus.svg") },
        "CompositeSlider": {
            includeIncrementButton: true,
            buttonSize: Theme.target,
            styleNameMinusButton: "sliderMinus",
            styleNamePlusButton: "sliderPlus"
        },
        "HSlider": { skinClass: file("HSliderSkin.qml"), includeValueLabel: true },
        "SuperHSlider": {
            skinClass: file("SuperHSliderSkin.qml"),
            includeValueDisplay: true,
            valueLabelWidth: 2 * Theme.target + Theme.section
        },

        // The numeric keypad

        // Information bubbles
    })
}
