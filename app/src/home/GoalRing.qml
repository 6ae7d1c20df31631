// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** Today's answers as a ring around the count, or a check once the goal is reached. */
Item {
    id: root

    property bool done: false
    /** 0 to 1. */
    property real progress: 0
    property int answered: 0
    property string ofText
    property string label

    readonly property real stroke: 9
    readonly property color track: Qt.rgba(1, 1, 1, 0.16)
    readonly property color fill: done ? "#7FD49B" : Theme.gold

    objectName: "goal-ring"
    implicitWidth: 84
    implicitHeight: 84
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label

    Canvas {
        id: ring
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = (Math.min(width, height) - root.stroke) / 2
            ctx.lineWidth = root.stroke
            ctx.strokeStyle = root.track
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI, false)
            ctx.stroke()
            if (root.progress <= 0)
                return
            ctx.strokeStyle = root.fill
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(1, root.progress), false)
            ctx.stroke()
        }
    }
    onProgressChanged: ring.requestPaint()
    onFillChanged: ring.requestPaint()

    Text {
        objectName: "goal-check"
        visible: root.done
        anchors.centerIn: parent
        text: "check"
        font.family: Theme.iconFont
        font.pixelSize: 42
        color: root.fill
    }
    Column {
        visible: !root.done
        anchors.centerIn: parent
        Text {
            objectName: "goal-count"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.answered
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 28
            color: Theme.cream
        }
        Text {
            objectName: "goal-of"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.ofText
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 12
            color: Theme.alpha(Theme.cream, 0.75)
        }
    }
}
