import QtQml

/// Rules for the stage's stylesheet: styles by name, under a component's class name, under a full
/// stop and a style name, or under "global".
QtObject {
    property var rules: ({})
    /// The styles that pass from a component to those inside it.
    property var inheriting: []
}
