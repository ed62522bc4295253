import QtQuick

/// Fills its parent by the styles "backgroundColor" and "backgroundAlpha", if the first is set.
Rectangle {
    required property var styles

    anchors.fill: parent
    visible: styles.backgroundColor !== undefined
    color: styles.backgroundColor ?? "transparent"
    opacity: styles.backgroundAlpha ?? 1
}
