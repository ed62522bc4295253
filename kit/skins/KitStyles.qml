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
        "DynamicTextArea": {
            skinClass: file("DynamicTextAreaSkin.qml"),
            font: Theme.body,
            lineHeight: Theme.leading,
            color: Theme.ink,
            linkColor: Theme.accent
        },
        "TextInput": { skinClass: file("TextInputSkin.qml"), platform: "mobile" },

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
        "NumericPadCallOut": {
            skinClass: file("NumericPadCallOutSkin.qml"),
            callOutContentHeight: 6 * Theme.row + Theme.section + Theme.target
        },
        "NumericPadCallOutContent": {
            skinClass: file("NumericPadCallOutContentSkin.qml"),
            numericPadButtonWidth: Theme.row + Theme.section,
            numericPadButtonHeight: Theme.target,
            numericPadButtonStyleName: "numericPadKey",
            numericPadButtonBiggerStyleName: "numericPadKey",
            backspaceButtonStyleName: "numericPadKey numericPadBackspace"
        },
        ".numericPadKey": {
            skinClass: file("NumericPadKeySkin.qml"),
            font: Theme.title,
            color: Theme.ink,
            fill: Theme.ground,
            downFill: Theme.line
        },
        ".numericPadBackspace": { upIconImage: file("icons/backspace.svg") },
        ".numericPadConfirm": {
            skinClass: file("NumericPadKeySkin.qml"),
            font: Theme.strong,
            color: Theme.inkOnAccent,
            fill: Theme.accent,
            downFill: Theme.accentPressed
        },

        // Information bubbles
    })
}
