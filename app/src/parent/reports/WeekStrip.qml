// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** The last seven days, the oldest first: a tall bar for a day with practice, today's in orange. */
Row {
    id: root

    /** Each {initial, practised, today}, as `ChildReport.weekDays` gives them. */
    property var days: []
    property string label: ""

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Repeater {
        model: root.days
        delegate: Column {
            id: cell
            required property var modelData
            required property int index
            objectName: "week-day-" + index
            spacing: 3
            Item {
                width: 16
                height: 22
                Rectangle {
                    objectName: "week-bar"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: cell.modelData.practised ? 22 : 12
                    radius: 7
                    color: !cell.modelData.practised ? Theme.surfaceHighest
                         : cell.modelData.today ? "#F2A33A" : Theme.primary
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.modelData.initial
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 10
                color: Theme.onSurfaceVariant
                Accessible.ignored: true
            }
        }
    }
}
