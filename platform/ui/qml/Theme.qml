pragma Singleton
import QtQuick

/// Every colour, size and text style, named once by its role. Skins hold no literal ones.
QtObject {
    // The bars, and what stands on them.
    readonly property color chrome: "#0B2545"
    readonly property color chromePressed: "#1D3D66"
    readonly property color inkOnChrome: "#FFFFFF"
    readonly property color mutedOnChrome: "#B5C4D8"
    readonly property color accentOnChrome: "#6FBAFF"
    readonly property color activeOnChrome: "#05A8E5"

    // Surfaces.
    readonly property color ground: "#F2F5F9"
    readonly property color card: "#FFFFFF"
    readonly property color hovered: "#F5F9FE"
    readonly property color selected: "#E4EFFD"
    readonly property color line: "#DDE4ED"
    readonly property color outline: "#7C8A9C"
    /// The grey of artwork that is meant to be tinted.
    readonly property color neutral: "#DDDDDD"
    readonly property color scrim: "#990B1B30"
    readonly property color shadow: "#140B2545"

    // Text and signals. Each has a contrast of 4.5:1 or more on every surface.
    readonly property color ink: "#14202E"
    readonly property color muted: "#526173"
    readonly property color accent: "#0B63CE"
    readonly property color accentPressed: "#084B9E"
    readonly property color inkOnAccent: "#FFFFFF"
    readonly property color danger: "#B42318"
    readonly property color dangerPressed: "#8E1B12"
    readonly property color success: "#0E7245"

    // Distances, on an 8 px grid.
    readonly property int hairline: 1
    readonly property int stroke: 2
    readonly property int halfGap: 4
    readonly property int gap: 8
    readonly property int padding: 16
    readonly property int section: 24
    readonly property int radius: 12
    readonly property int controlRadius: 8
    readonly property int iconSize: 24
    readonly property int target: 48
    readonly property int row: 56
    readonly property int buttonWidth: 144
    readonly property int actionBarHeight: 56
    readonly property int tabBarHeight: 64
    /// The widest that a column of text grows.
    readonly property int measure: 720
    readonly property int formMeasure: 552

    // Bubbles. The tip is twice as long as it is deep.
    readonly property int tipDepth: 8
    readonly property int tipMargin: 20
    readonly property int bubbleCloseMargin: 10
    readonly property size bubbleMinimum: Qt.size(200, 100)
    /// Its usual width, and its least height.
    readonly property size informationBubble: Qt.size(320, 75)

    readonly property real disabledOpacity: 0.5
    readonly property real glowOpacity: 0.18
    readonly property int fadeDuration: 150
    readonly property int slideDuration: 350

    readonly property font headline: inter(24, Font.DemiBold)
    readonly property font title: inter(20, Font.DemiBold)
    readonly property font body: inter(16, Font.Normal)
    readonly property font strong: inter(16, Font.DemiBold)
    readonly property font caption: inter(14, Font.Normal)
    readonly property font captionStrong: inter(14, Font.DemiBold)
    readonly property font tab: inter(12, Font.Medium)
    /// For text from outside, such as a message or what the user types, which may hold emoji
    /// sequences or separate accents.
    readonly property font bodyShaped: inter(16, Font.Normal, true)
    readonly property font strongShaped: inter(16, Font.DemiBold, true)
    readonly property real leading: 1.2
    /// The smallest text of our own that is kerned.
    readonly property int shapedSize: 20

    /// The margin on each side that centres a column of text in this width.
    function sideMargin(width) {
        return Math.max(width < 480 ? padding : section, Math.round((width - measure) / 2));
    }

    /// Whether text from outside holds more than Latin letters, such as an emoji sequence or a
    /// separate accent, and so needs a shaped font. Other text lays out faster without one.
    function needsShaping(text) {
        return /[^\u0000-\u024f]/.test(text);
    }

    /// Kerning shows at the sizes of headings. Smaller text of our own is laid out without the
    /// font's shaping rules, in a fraction of the time: it needs no joined emoji or placed accent.
    function inter(pixelSize, weight, isShaped = pixelSize >= shapedSize) {
        return Qt.font({ family: "Inter", pixelSize: pixelSize, weight: weight, preferShaping: isShaped });
    }
}
