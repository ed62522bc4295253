import QtQuick
import Ostrel.Platform

/// A label whose style name can give it another "font" and "color".
Label {
    property alias styleName: style.styleName
    property font defaultFont: Theme.body
    property color defaultColor: Theme.ink

    font: style.styles.font ?? defaultFont
    color: style.styles.color ?? defaultColor

    StyledItem { id: style }
}
