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
            font: Theme.bodyShaped,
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
        "BubblePopUp": {
            skinClass: file("BubblePopUpSkin.qml"),
            includeTip: true,
            includeCloseButton: true,
            fillColor: Theme.card,
            borderColor: Theme.outline,
            borderSize: Theme.hairline,
            cornerRadius: Theme.controlRadius,
            bubbleTipImageAboveLeft: file("artwork/tip-up.svg"),
            bubbleTipImageAboveRight: file("artwork/tip-up.svg"),
            bubbleTipImageBelowLeft: file("artwork/tip-down.svg"),
            bubbleTipImageBelowRight: file("artwork/tip-down.svg"),
            bubbleTipImageLeftAbove: file("artwork/tip-left.svg"),
            bubbleTipImageLeftBelow: file("artwork/tip-left.svg"),
            bubbleTipImageRightAbove: file("artwork/tip-right.svg"),
            bubbleTipImageRightBelow: file("artwork/tip-right.svg")
        },
        "BubblePopUpInformation": {
            skinClass: file("BubblePopUpInformationSkin.qml"),
            includePopUpWarningIcon: false,
            popUpWarningIconSource: file("icons/warning.svg")
        },
        "AdvancedIconInformation": { skinClass: file("AdvancedIconInformationSkin.qml") },
        ".warningBubble": { includePopUpWarningIcon: true },
        ".bubbleCloseButton": { image: file("icons/close.svg") },
        ".informationButton": { image: file("icons/information.svg") }
    })
}
