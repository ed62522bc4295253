import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// The artwork of the styles "upImage" and "downImage", tinted to the style "chromeColor".
BorderedButtonSkin {
    tintTo: styles.chromeColor ?? Theme.neutral
}
