// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

/** Three sound arcs beside the listen button; a pulse travels outward while it speaks. */
Canvas {
    id: root

    property real phase: 0
    property bool active: false
    property bool calm: false
    property color colour: "white"

    onPhaseChanged: requestPaint()
    onActiveChanged: requestPaint()
    onCalmChanged: requestPaint()
    onColourChanged: requestPaint()

    function opacityOf(i) {
        if (!active)
            return 0.25
        if (calm)
            return 1
        return (0.5 * Math.cos((phase - i / 3) * 2 * Math.PI) + 0.5) * 0.7 + 0.3
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const cx = -0.15 * width
        const cy = height / 2
        ctx.lineCap = "round"
        ctx.lineWidth = 0.07 * height
        for (let i = 0; i < 3; ++i) {
            const r = (0.42 + 0.27 * i) * width
            ctx.strokeStyle = Qt.rgba(colour.r, colour.g, colour.b, colour.a * opacityOf(i))
            ctx.beginPath()
            ctx.arc(cx, cy, r, -0.6, 0.6, false)
            ctx.stroke()
        }
    }
}
