import QtQuick
import Ostrel.App
import Ostrel.Platform

/// A spinner list whose selected row bears a tick.
SpinnerListSkin {
    readonly property Component indicator160: SpinnerListSelectionIndicator160Vectil {}
    readonly property Component indicator320: SpinnerListSelectionIndicator320Vectil {}

    selectionIndicator: hostComponent.styles.applicationDPI === 320 ? indicator320 : indicator160
}
