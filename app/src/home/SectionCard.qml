// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** One section of the pack: its tile, its name, how it went so far and a tube of the share right. */
WhiteCard {
    id: root

    /** {key, objectName, name, icon, colour, started, status, progress}. */
    required property var section
    property bool reader: true
    /** The tile's clay colour. */
    property color colour: Theme.colors.tile(0)

    objectName: section.objectName
    Accessible.name: section.name + ", " + section.status

    RowLayout {
        anchors.fill: parent
        spacing: 14
        ClayTile {
            Layout.alignment: Qt.AlignVCenter
            colour: root.colour
            icon: root.section.icon
            size: root.reader ? 52 : 60
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Text {
                objectName: "section-name"
                Layout.fillWidth: true
                text: root.section.name
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.bodyFont
                font.weight: Font.ExtraBold
                font.pixelSize: 17
                lineHeight: 0.95
                color: Theme.onSurface
            }
            Text {
                objectName: "section-status"
                Layout.fillWidth: true
                text: root.section.status
                elide: Text.ElideRight
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 13
                color: Theme.onSurfaceVariant
            }
            TubeBar {
                objectName: "section-progress"
                visible: root.section.started
                Layout.fillWidth: true
                Layout.topMargin: 4
                thickness: 10
                colour: root.colour
                value: root.section.progress
            }
        }
    }
}
