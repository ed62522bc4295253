import QtQuick
import Ostrel.Platform

/// Plain text. It never reads markup, which could make it fetch an address.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: Theme.body
    color: Theme.ink

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible || text === ""
}
