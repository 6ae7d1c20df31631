// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** An accuracy table: a heading, then a row per group with right, wrong, percent and maybe time. */
ColumnLayout {
    id: root

    /** A `tallyTableTexts` value. */
    property var table
    readonly property bool showTime: table ? table.showTime : false
    readonly property real units: 3 + 1.2 * (showTime ? 4 : 3)

    spacing: 6

    Text {
        objectName: "table-title"
        text: root.table ? root.table.title : ""
        font.family: Theme.displayFont
        font.weight: Font.DemiBold
        font.pixelSize: 16
        color: Theme.onSurface
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight + 12
        radius: 8
        color: Theme.surfaceHigh
        RowLayout {
            id: header
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 0
            Text {
                Layout.preferredWidth: 3
                Layout.fillWidth: true
                text: root.table ? root.table.header : ""
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 13
                color: Theme.onSurface
            }
            Repeater {
                model: root.showTime ? [["check", "#2E9D5B", "right"], ["close", "#D0453A", "wrong"], ["%", "", "percent"], ["timer", "", "time per question"]]
                                     : [["check", "#2E9D5B", "right"], ["close", "#D0453A", "wrong"], ["%", "", "percent"]]
                delegate: Text {
                    required property var modelData
                    Layout.preferredWidth: 1.2
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData[0]
                    font.family: modelData[0] === "%" ? Theme.bodyFont : Theme.iconFont
                    font.weight: Font.Bold
                    font.pixelSize: modelData[0] === "%" ? 14 : 18
                    color: modelData[1] !== "" ? modelData[1] : Theme.onSurface
                    Accessible.name: modelData[2]
                }
            }
        }
    }

    Repeater {
        model: root.table ? root.table.rows : []
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "tally-row-" + index
            Layout.fillWidth: true
            implicitHeight: cells.implicitHeight + 12

            RowLayout {
                id: cells
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 0
                ColumnLayout {
                    Layout.preferredWidth: 3
                    Layout.fillWidth: true
                    spacing: 3
                    Text {
                        objectName: "label"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: row.modelData.label
                        font.family: Theme.bodyFont
                        font.weight: row.modelData.total ? Font.ExtraBold : Font.DemiBold
                        font.pixelSize: 14
                        color: Theme.onSurface
                    }
                    TubeBar {
                        visible: !row.modelData.total
                        Layout.fillWidth: true
                        Layout.rightMargin: 12
                        thickness: 7
                        value: row.modelData.fill
                    }
                }
                Repeater {
                    model: root.showTime ? ["right", "wrong", "percent", "time"] : ["right", "wrong", "percent"]
                    delegate: Text {
                        required property string modelData
                        objectName: modelData
                        Layout.preferredWidth: 1.2
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: row.modelData[modelData]
                        font.family: Theme.bodyFont
                        font.pixelSize: 14
                        font.weight: modelData === "percent" || row.modelData.total ? Font.ExtraBold : Font.Normal
                        color: text === "–" ? Theme.onSurfaceVariant
                             : modelData === "right" ? "#2E9D5B"
                             : modelData === "wrong" ? "#D0453A" : Theme.onSurface
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }
        }
    }
}
