// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * A child on the parent screen: the picture, the nickname and a digest of the week's practice, the
 * practice days, a bar per battery and the most useful next tip. Tapping it asks for the report.
 */
ItemDelegate {
    id: root

    /** The child as `Household.children` gives it; or set `childId` alone. */
    property var child: null
    property string childId: child ? child.id : ""

    signal openReport(string childId)
    signal edit(string childId)

    objectName: "dashboard-" + childId
    Accessible.name: report.nickname + ". " + report.subtitle
    onClicked: root.openReport(root.childId)

    ChildReport {
        id: report
        childId: root.childId
    }

    topPadding: 14
    bottomPadding: 14
    leftPadding: 16
    rightPadding: 10

    background: Rectangle {
        radius: 22
        color: root.hovered ? Theme.shade(Theme.surfaceLowest, Theme.dark ? 0.04 : -0.02) : Theme.surfaceLowest
        border.width: 1
        border.color: Theme.outlineVariant
    }

    contentItem: RowLayout {
        spacing: 14
        Avatar {
            Layout.alignment: Qt.AlignTop
            size: 44
            avatar: report.avatar
            photo: report.photo
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "summary-nickname"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: report.nickname
                font.family: Theme.bodyFont
                font.weight: Font.ExtraBold
                font.pixelSize: 17
                color: Theme.onSurface
            }
            Text {
                objectName: "summary-subtitle"
                Layout.fillWidth: true
                // Whole facts: a line never ends inside one, and none is cut off.
                wrapMode: Text.WordWrap
                text: report.subtitleShown
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 14
                color: Theme.onSurfaceVariant
            }
            // Side by side when there is room; on a phone-sized window the bars go under the strip.
            GridLayout {
                visible: report.hasAnswers
                Layout.fillWidth: true
                Layout.topMargin: 4
                columns: root.width < 480 ? 1 : 2
                columnSpacing: 18
                rowSpacing: 10
                WeekStrip {
                    objectName: "week-strip"
                    Layout.alignment: Qt.AlignBottom
                    days: report.weekDays
                    label: report.weekLabel
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    spacing: 6
                    Repeater {
                        model: report.skillBars
                        delegate: SkillBar {
                            required property var modelData
                            Layout.fillWidth: true
                            label: modelData.label
                            percent: modelData.percent
                            fill: modelData.fill
                        }
                    }
                }
            }
            Text {
                objectName: "summary-next"
                visible: text.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 2
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: report.next
                font.family: Theme.bodyFont
                font.weight: report.nextIsTip ? Font.DemiBold : Font.Normal
                font.pixelSize: 14
                color: report.nextIsTip ? Theme.primary : Theme.onSurfaceVariant
            }
        }
        IconAction {
            objectName: "edit-" + root.childId
            Layout.alignment: Qt.AlignTop
            glyph: "edit"
            tint: Theme.primary
            Accessible.name: report.editLabel
            ToolTip.visible: hovered
            ToolTip.text: report.editLabel
            onClicked: root.edit(root.childId)
        }
        Text {
            text: "chevron_right"
            font.family: Theme.iconFont
            font.pixelSize: 24
            color: Theme.onSurfaceVariant
            Accessible.ignored: true
        }
    }
}
