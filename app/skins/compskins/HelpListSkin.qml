import QtQuick
import Ostrel.App
import Ostrel.Platform

ListSkin {
    topMargin: Theme.gap
    bottomMargin: Theme.section
    spacing: Theme.section
    // Every topic is made at once, so that Tab reaches each question.
    cacheBuffer: 4 * Theme.measure
    delegate: HelpListItemRenderer {}
}
