import QtQuick
import Ostrel.Platform

Label {
    font: Theme.title
    Accessible.role: Accessible.Heading
}
