import QtQuick
import Ostrel.App

Item {
    required property RegistrationView hostComponent
}
