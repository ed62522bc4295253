import QtQuick
import Ostrel.Platform

/// The heading of one column of a DataGrid.
Label {
    required property var modelData

    width: modelData.width
    padding: Theme.halfGap
    topPadding: Theme.gap + Theme.halfGap
    bottomPadding: topPadding
    horizontalAlignment: Text.AlignHCenter
    font: Theme.captionStrong
    color: Theme.muted
    text: modelData.text
    Accessible.role: Accessible.ColumnHeader
}
