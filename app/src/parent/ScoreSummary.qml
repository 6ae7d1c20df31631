// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** A score card: the title, then accuracy, right, wrong and time per question side by side. */
Rectangle {
    id: root

    /** A `scoreSummaryTexts` value. */
    property var summary

    implicitHeight: column.implicitHeight + 28
    radius: 20
    color: Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outlineVariant

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Text {
            objectName: "summary-title"
            text: root.summary ? root.summary.title : ""
            font.family: Theme.bodyFont
            font.weight: Font.ExtraBold
            font.pixelSize: 12
            font.letterSpacing: 1
            color: Theme.onSurfaceVariant
        }
        Row {
            id: cells
            Layout.fillWidth: true
            Repeater {
                model: root.summary ? [
                    { key: "accuracy", value: root.summary.percent, caption: "accuracy", colour: Theme.primary, glyph: "" },
                    { key: "right", value: root.summary.right, caption: "right", colour: "#2E9D5B", glyph: "check" },
                    { key: "wrong", value: root.summary.wrong, caption: "wrong", colour: "#D0453A", glyph: "close" },
                    { key: "time", value: root.summary.perQuestion, caption: "per question", colour: Theme.onSurface, glyph: "" }
                ] : []
                delegate: ColumnLayout {
                    id: cell
                    required property var modelData
                    objectName: "summary-" + modelData.key
                    width: cells.width / 4
                    spacing: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.value + " " + modelData.caption
                    Row {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 2
                        Text {
                            visible: cell.modelData.glyph.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.modelData.glyph
                            font.family: Theme.iconFont
                            font.pixelSize: 20
                            color: cell.modelData.colour
                        }
                        Text {
                            objectName: "value"
                            text: cell.modelData.value
                            font.family: Theme.displayFont
                            font.weight: Font.Bold
                            font.pixelSize: 24
                            color: cell.modelData.colour
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: cell.modelData.caption
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                        color: Theme.onSurfaceVariant
                    }
                }
            }
        }
    }
}
