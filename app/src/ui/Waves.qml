// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

/**
 * Three sound arcs beside the listen button; a pulse travels outward while it speaks. Each arc is
 * drawn once and only its opacity follows the pulse, so speaking costs no drawing on each frame.
 */
Item {
    id: root

    property real phase: 0
    property bool active: false
    property bool calm: false
    property color colour: "white"

    function opacityOf(i) {
        if (!active)
            return 0.25
        if (calm)
            return 1
        return (0.5 * Math.cos((phase - i / 3) * 2 * Math.PI) + 0.5) * 0.7 + 0.3
    }

    Repeater {
        model: 3
        delegate: Canvas {
            id: arc
            required property int index
            anchors.fill: parent
            opacity: root.opacityOf(index)

            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            Connections {
                target: root
                function onColourChanged() { arc.requestPaint() }
            }

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineCap = "round"
                ctx.lineWidth = 0.07 * height
                ctx.strokeStyle = root.colour
                ctx.beginPath()
                ctx.arc(-0.15 * width, height / 2, (0.42 + 0.27 * index) * width, -0.6, 0.6, false)
                ctx.stroke()
            }
        }
    }
}
