// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** A child's full report: score, facts and trend, a chart of the weeks, tips, tests and tables. */
StackPage {
    id: root

    property string childId

    signal closeRequested()

    Keys.onEscapePressed: root.closeRequested()
    Component.onCompleted: forceActiveFocus()

    ChildReport {
        id: report
        childId: root.childId
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: report.title
            backKey: "report-back"
            onBack: root.closeRequested()
        }

        BusyIndicator {
            objectName: "report-loading"
            visible: report.loading
            running: visible
            Layout.alignment: Qt.AlignCenter
            Layout.fillHeight: true
        }

        Flickable {
            id: scroller
            objectName: "report-list"
            visible: !report.loading
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: list
                width: Math.min(scroller.width - 32, Responsive.readingWidth(scroller.width))
                x: (scroller.width - width) / 2
                y: 16
                spacing: 14

                RowLayout {
                    spacing: 14
                    Avatar {
                        size: 56
                        avatar: report.avatar
                        photo: report.photo
                    }
                    Text {
                        objectName: "report-header"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: report.header
                        font.family: Theme.displayFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 18
                        color: Theme.onSurface
                    }
                }

                Text {
                    objectName: "report-empty"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: report.emptyText
                    font.family: Theme.bodyFont
                    font.pixelSize: 16
                    color: Theme.onSurfaceVariant
                }

                ColumnLayout {
                    visible: report.hasAnswers
                    Layout.fillWidth: true
                    spacing: 18

                    ScoreSummary {
                        objectName: "score-summary"
                        Layout.fillWidth: true
                        summary: report.summary
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: report.facts
                            delegate: RowLayout {
                                id: fact
                                required property var modelData
                                objectName: modelData.key
                                Layout.fillWidth: true
                                spacing: 12
                                // Both at the top: a long fact wraps under its own first line.
                                Item {
                                    Layout.alignment: Qt.AlignTop
                                    implicitWidth: 24
                                    implicitHeight: 24
                                    Text {
                                        objectName: "fact-icon"
                                        anchors.centerIn: parent
                                        text: fact.modelData.icon
                                        font.family: Theme.iconFont
                                        font.pixelSize: 22
                                        color: Theme.primary
                                        Accessible.ignored: true
                                    }
                                }
                                Text {
                                    objectName: "fact-text"
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignTop
                                    topPadding: 2
                                    wrapMode: Text.WordWrap
                                    text: fact.modelData.text
                                    font.family: Theme.bodyFont
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 15
                                    color: Theme.onSurface
                                }
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: chartColumn.implicitHeight + 28
                        radius: 20
                        color: Theme.surfaceLowest
                        border.width: 1
                        border.color: Theme.outlineVariant
                        ColumnLayout {
                            id: chartColumn
                            anchors.fill: parent
                            anchors.margins: 14
                            spacing: 8
                            Text {
                                text: "ACCURACY WEEK BY WEEK"
                                font.family: Theme.bodyFont
                                font.weight: Font.ExtraBold
                                font.pixelSize: 12
                                font.letterSpacing: 1
                                color: Theme.onSurfaceVariant
                            }
                            AccuracyChart {
                                objectName: "accuracy-chart"
                                Layout.fillWidth: true
                                weeks: report.chart
                                label: report.chartLabel
                            }
                        }
                    }

                    ColumnLayout {
                        visible: report.tips.length > 0
                        Layout.fillWidth: true
                        spacing: 8
                        Text {
                            text: "How to improve"
                            font.family: Theme.displayFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 18
                            color: Theme.onSurface
                        }
                        Rectangle {
                            objectName: "tips"
                            Layout.fillWidth: true
                            implicitHeight: tipList.implicitHeight + 32
                            radius: 20
                            color: Theme.surfaceLowest
                            border.width: 1
                            border.color: Theme.outlineVariant
                            ColumnLayout {
                                id: tipList
                                anchors.fill: parent
                                anchors.margins: 16
                                spacing: 16
                                Repeater {
                                    model: report.tips
                                    delegate: TipTile {
                                        required property var modelData
                                        required property int index
                                        objectName: "tip-" + index
                                        Layout.fillWidth: true
                                        tip: modelData
                                    }
                                }
                            }
                        }
                    }

                    TestHistory {
                        objectName: "test-history"
                        Layout.fillWidth: true
                        childReport: report
                    }

                    Repeater {
                        model: report.tables
                        delegate: TallyTable {
                            required property var modelData
                            required property int index
                            objectName: ["battery-table", "difficulty-table", "section-table"][index]
                            Layout.fillWidth: true
                            table: modelData
                        }
                    }

                    Text {
                        objectName: "report-footnote"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: report.footnote
                        font.family: Theme.bodyFont
                        font.pixelSize: 12
                        color: Theme.onSurfaceVariant
                    }
                }
            }
        }
    }
}
