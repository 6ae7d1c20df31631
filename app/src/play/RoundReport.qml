// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** The grown-ups' report of a round, folded away until it is opened. */
Rectangle {
    id: root

    /** A `scoreSummaryTexts` value for the whole round. */
    property var summary
    property string timeText
    /** A `tallyTableTexts` value with a row per difficulty band. */
    property var bands
    /** `roundAnswerRow` values, one per answer. */
    property var rows: []
    property bool expanded: false

    implicitHeight: column.implicitHeight
    radius: 20
    color: Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outlineVariant
    clip: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Item {
            id: header
            objectName: "round-report"
            Layout.fillWidth: true
            implicitHeight: 56
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "Round report (for grown-ups)"
            Accessible.onPressAction: root.expanded = !root.expanded
            Keys.onSpacePressed: root.expanded = !root.expanded
            Keys.onReturnPressed: root.expanded = !root.expanded

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 12
                spacing: 12
                Text {
                    text: "insights"
                    font.family: Theme.iconFont
                    font.pixelSize: 22
                    color: Theme.primary
                }
                Text {
                    Layout.fillWidth: true
                    text: "Round report (for grown-ups)"
                    elide: Text.ElideRight
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: Theme.onSurface
                }
                Text {
                    text: "expand_more"
                    rotation: root.expanded ? 180 : 0
                    font.family: Theme.iconFont
                    font.pixelSize: 24
                    color: Theme.onSurfaceVariant
                    Behavior on rotation { NumberAnimation { duration: Theme.calm() ? 0 : 200 } }
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 18
                color: "transparent"
                border.width: 3
                border.color: Theme.gold
                visible: header.activeFocus
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.expanded = !root.expanded
            }
        }

        ColumnLayout {
            objectName: "round-report-body"
            visible: root.expanded
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            spacing: 8

            ScoreSummary {
                Layout.fillWidth: true
                summary: root.summary
            }
            Text {
                objectName: "round-time"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.timeText
                font.family: Theme.bodyFont
                font.pixelSize: 12
                color: Theme.onSurfaceVariant
            }
            TallyTable {
                objectName: "round-bands"
                Layout.fillWidth: true
                visible: root.bands && root.bands.rows.length > 0
                table: root.bands
            }
            Item { implicitHeight: 4 }
            Repeater {
                model: root.rows
                delegate: RowLayout {
                    id: answer
                    required property var modelData
                    required property int index
                    objectName: "answer-row-" + index
                    Layout.fillWidth: true
                    spacing: 12
                    Text {
                        text: answer.modelData.right ? "check_circle" : "cancel"
                        font.family: Theme.iconFont
                        font.pixelSize: 22
                        color: answer.modelData.right ? "#2E9D5B" : "#D0453A"
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            objectName: "title"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: answer.modelData.title
                            font.family: Theme.bodyFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 14
                            color: Theme.onSurface
                        }
                        Text {
                            objectName: "subtitle"
                            text: answer.modelData.subtitle
                            font.family: Theme.bodyFont
                            font.pixelSize: 12
                            color: Theme.onSurfaceVariant
                        }
                    }
                }
            }
        }
    }
}
