import QtQuick

/// A rounded rectangle that may be hidden for much of its life, such as a pressed, hovered, focused
/// or selected look, a scroll bar's handle, or a card that only some layouts show. Qt's software
/// renderer draws the corners of every rounded rectangle that is made, shown or not; this one
/// rounds them only while it is shown.
Rectangle {
    /// The radius while it is shown.
    property real corner: 0

    radius: visible ? corner : 0
}
