// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

/** The splash screen's quiet background: two rings, a mint glow and four dots. Painted once per size. */
Canvas {
    id: root

    renderStrategy: Canvas.Cooperative
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const cx = width / 2
        const cy = height * 0.4
        ctx.lineWidth = 1.5
        ctx.strokeStyle = Qt.rgba(0.984, 0.973, 0.949, 0.06)
        ctx.beginPath(); ctx.arc(cx, cy, 320, 0, 2 * Math.PI); ctx.stroke()
        ctx.strokeStyle = Qt.rgba(0.984, 0.973, 0.949, 0.08)
        ctx.beginPath(); ctx.arc(cx, cy, 240, 0, 2 * Math.PI); ctx.stroke()
        ctx.fillStyle = Qt.rgba(0.498, 0.784, 0.698, 0.10)
        ctx.beginPath(); ctx.arc(cx, cy, 165, 0, 2 * Math.PI); ctx.fill()
        const dots = [[-0.36, -0.22, 4.0, "#F2A33A"], [0.33, -0.14, 3.0, "#7FC8B2"],
                      [0.4, 0.06, 5.0, "#E0644B"], [-0.28, 0.17, 2.5, "#FBF8F2"]]
        for (const d of dots) {
            ctx.fillStyle = d[3]
            ctx.beginPath(); ctx.arc(cx + d[0] * 390, cy + d[1] * 844, d[2], 0, 2 * Math.PI); ctx.fill()
        }
    }
}
