// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/**
 * The lists a child goes back to, as cards of equal height side by side. A card alone is one wide
 * row with a chevron; two stand their tiles on top and their words at the bottom. Where the window
 * is too narrow for their words side by side, the cards stack as wide rows, so no word is cut.
 */
GridLayout {
    id: root

    required property HomeController home

    signal listRequested(string kind)
    /** A card took the keyboard focus. */
    signal focused(Item item)

    /** Too narrow for the cards side by side with their words whole. */
    readonly property bool stacked: width > 0 && width / Math.max(1, home.actions.length) < 160
    readonly property bool single: home.actions.length === 1 || stacked
    columns: stacked ? 1 : Math.max(1, home.actions.length)
    readonly property real tileSize: home.reader ? 46 : 52

    Repeater {
        model: root.home.actions
        delegate: WhiteCard {
            id: card
            required property var modelData
            readonly property color colour: root.home.clayColour(modelData.colour, Theme.colors, Theme.dark)

            objectName: modelData.key
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            implicitHeight: (root.single ? wideRow.implicitHeight : tall.implicitHeight) + 2 * padding + shownDepth
            Accessible.name: modelData.title + ", " + modelData.subtitle
            onTapped: root.listRequested(modelData.kind)
            onActiveFocusChanged: if (activeFocus) root.focused(card)

            RowLayout {
                id: wideRow
                visible: root.single
                anchors.fill: parent
                spacing: 14
                ClayTile {
                    colour: card.colour
                    icon: card.modelData.icon
                    size: root.tileSize
                }
                Words {
                    Layout.fillWidth: true
                    card: card
                }
                Text {
                    text: "chevron_right"
                    font.family: Theme.iconFont
                    font.pixelSize: 28
                    color: Theme.onSurfaceVariant
                }
            }
            ColumnLayout {
                id: tall
                visible: !root.single
                anchors.fill: parent
                spacing: 10
                ClayTile {
                    colour: card.colour
                    icon: card.modelData.icon
                    size: root.tileSize
                }
                Item { Layout.fillHeight: true }
                Words {
                    Layout.fillWidth: true
                    card: card
                }
            }
        }
    }

    component Words: ColumnLayout {
        required property Item card
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: card.modelData.title
            wrapMode: Text.WordWrap
            font.family: Theme.bodyFont
            font.weight: Font.ExtraBold
            font.pixelSize: 17
            color: Theme.onSurface
        }
        Text {
            objectName: card.modelData.key + "-subtitle"
            Layout.fillWidth: true
            text: card.modelData.subtitle
            wrapMode: Text.WordWrap
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 14
            color: Theme.onSurfaceVariant
        }
    }
}
