import QtQuick
import Ostrel.App

/// A label on the artwork of the styles "upImage" and "downImage".
StateButtonSkin {
    reach: 1.5
    labelOffset: (styles.applicationDPI === 320 ? styles.labelDiplayYOffset320
                                                : styles.labelDiplayYOffset160) ?? 0
}
