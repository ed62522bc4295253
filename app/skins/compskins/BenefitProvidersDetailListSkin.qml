import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The providers, on one card.
ListSkin {
    id: skin

    topMargin: Theme.gap
    bottomMargin: Theme.section
    // Every provider is made at once, so that Tab and a screen reader reach each line.
    cacheBuffer: 4 * Theme.measure
    delegate: BenefitProvidersDetailListItemRenderer {}

    Card {
        parent: skin.contentItem
        x: Theme.sideMargin(skin.width)
        y: skin.originY
        width: skin.width - 2 * x
        height: skin.contentHeight
    }
}
