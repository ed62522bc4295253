import QtQuick
import Ostrel.App
import Ostrel.Platform

/// One provider: its name, and whichever of a number, two links and three notes it has.
Item {
    id: row

    required property var modelData
    required property int index
    readonly property BenefitProvidersDetailList list: (ListView.view as ListSkin)?.hostComponent as BenefitProvidersDetailList
    readonly property var styles: list?.styles ?? {}
    readonly property bool hasLinks: !!(modelData.siteLabel || modelData.directoryLabel)
    readonly property int minimumHeight: 35

    component Rule: Item {
        x: Theme.gap
        width: parent.width - 2 * x
        height: Theme.gap

        Divider { anchors.bottom: parent.bottom }
    }

    function icon(name, line) {
        return styles[name + (line.down ? "Down" : "Up")] ?? "";
    }

    width: ListView.view?.width ?? 0
    height: Math.max(minimumHeight, lines.height)

    Column {
        id: lines

        x: Theme.sideMargin(row.width) + Theme.gap
        width: row.width - 2 * x

        Heading {
            id: lblProvider

            width: parent.width
            padding: Theme.gap
            topPadding: Theme.padding
            bottomPadding: Theme.halfGap
            font: Theme.strong
            text: row.modelData.provider
        }

        ProviderNote {
            id: dtxtaNote

            note: row.modelData.note
        }

        ProviderLine {
            id: phoneContainer

            text: row.modelData.phoneNumber
            image: row.icon("iconPhone", phoneContainer)
            onClicked: row.list.callPhoneNumber(row.index)
            Accessible.description: `Call ${row.modelData.provider}`
        }

        ProviderNote {
            id: dtxtaPhoneNote

            x: Theme.target
            minimumHeight: row.modelData.id === "66" ? 80 : 30
            note: row.modelData.phoneNote
        }

        ProviderNote {
            id: dtxtaProviderNote

            note: row.modelData.providerNote
        }

        Column {
            width: parent.width
            visible: row.hasLinks

            ProviderLine {
                id: memberSiteContainer

                text: row.modelData.siteLabel
                image: row.icon("iconMemberSite", memberSiteContainer)
                arrow: row.icon("iconRightArrow", memberSiteContainer)
                onClicked: row.list.gotoMemberSite(row.index)
                Accessible.description: row.modelData.provider
            }

            ProviderLine {
                id: providerDirectoryContainer

                text: row.modelData.directoryLabel
                image: row.icon("iconProviderDirectory", providerDirectoryContainer)
                arrow: row.icon("iconRightArrow", providerDirectoryContainer)
                onClicked: row.list.gotoProviderDirectory(row.index)
                Accessible.description: row.modelData.provider
            }

            Rule {}
        }

        Rule {
            id: trailingLine

            visible: !row.hasLinks
        }
    }
}
