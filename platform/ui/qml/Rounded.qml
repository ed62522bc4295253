import QtQuick

/// A rounded rectangle that is hidden for much of its life, such as a pressed, hovered, focused or
/// selected look. Qt's software renderer draws the corners of every rounded rectangle that is made,
/// shown or not; this one rounds them only while it is shown.
Rectangle {
    /// The radius while it is shown.
    property real corner: 0

    radius: visible ? corner : 0
}
