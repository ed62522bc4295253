import QtQuick
import Ostrel.App
import Ostrel.Platform

ScreenSkin {
    id: skin

    required property BenefitProvidersDetailView hostComponent

    navigationView.index: 4

    Column {
        id: header

        x: skin.sideMargin
        width: parent.width - 2 * x
        topPadding: Math.min(x, Theme.section)
        bottomPadding: Theme.gap
        spacing: Theme.halfGap

        Heading {
            id: lblTitle

            width: parent.width
            font: Theme.headline
        }

        Flow {
            id: grpRetirementGroup

            width: parent.width
            visible: false
            spacing: Theme.halfGap

            Label {
                id: lblRetirementGroupLabel

                color: Theme.muted
                text: "Your retirement group:"
            }

            Label {
                id: lblRetirementGroup

                width: Math.min(implicitWidth, header.width)
                font: Theme.strong
            }
        }
    }

    BenefitProvidersDetailList {
        id: lstBenefitProvidersDetail

        anchors { fill: parent; topMargin: header.height }
    }
}
