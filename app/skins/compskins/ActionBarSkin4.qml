import QtQuick
import Ostrel.App

EdgedActionBarSkin { artwork: 4 }
