// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Quorla

/** Accuracy week by week: a line over the weeks with answers, a dot per week, 0–100% up the side. */
Item {
    id: root

    /** Each {label, answered, percent (-1 without answers)}, the oldest week first. */
    property var weeks: []
    property string label: ""

    readonly property real axisWidth: 38
    readonly property real plotTop: 8
    readonly property real plotHeight: 110
    readonly property real plotWidth: Math.max(1, width - axisWidth - 12)
    readonly property real step: weeks.length > 1 ? plotWidth / (weeks.length - 1) : 0

    function xAt(index) { return axisWidth + 6 + (weeks.length > 1 ? index * step : plotWidth / 2) }
    function yAt(percent) { return plotTop + plotHeight * (1 - percent / 100) }
    function points() {
        const list = []
        for (let i = 0; i < weeks.length; ++i)
            if (weeks[i].percent >= 0)
                list.push(Qt.point(xAt(i), yAt(weeks[i].percent)))
        return list
    }

    implicitHeight: plotTop + plotHeight + 28
    Accessible.role: Accessible.Graphic
    Accessible.name: label

    Repeater {
        model: [100, 50, 0]
        delegate: Item {
            id: grid
            required property int modelData
            Rectangle {
                x: root.axisWidth
                y: root.yAt(grid.modelData)
                width: root.width - root.axisWidth
                height: 1
                color: Theme.outlineVariant
            }
            Text {
                x: 0
                width: root.axisWidth - 6
                y: root.yAt(grid.modelData) - height / 2
                horizontalAlignment: Text.AlignRight
                text: grid.modelData + "%"
                font.family: Theme.bodyFont
                font.pixelSize: 11
                color: Theme.onSurfaceVariant
            }
        }
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Theme.primary
            strokeWidth: 3
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline { path: root.points() }
        }
    }

    Repeater {
        model: root.weeks
        delegate: Item {
            id: week
            required property var modelData
            required property int index
            objectName: "chart-week-" + index
            Rectangle {
                visible: week.modelData.percent >= 0
                x: root.xAt(week.index) - 6
                y: root.yAt(Math.max(0, week.modelData.percent)) - 6
                width: 12
                height: 12
                radius: 6
                color: Theme.surfaceLowest
                border.width: 3
                border.color: Theme.primary
            }
            Text {
                // Centred under its dot, but kept inside the card at both ends.
                x: Math.max(root.axisWidth, Math.min(root.width - width, root.xAt(week.index) - width / 2))
                y: root.plotTop + root.plotHeight + 8
                text: week.modelData.label
                font.family: Theme.bodyFont
                font.pixelSize: 11
                color: Theme.onSurfaceVariant
            }
        }
    }
}
