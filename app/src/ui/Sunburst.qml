// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

/** Eighteen faint golden rays fading out from the centre; ignores the pointer. */
Canvas {
    id: root

    enabled: false
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const r = Math.min(width, height) / 2
        const cx = width / 2
        const cy = height / 2
        // Each ray fills the first 35% of its 20-degree sector.
        ctx.fillStyle = Qt.rgba(0.949, 0.639, 0.227, 0.16)
        for (let i = 0; i < 18; ++i) {
            const a0 = (i / 18) * 2 * Math.PI - Math.PI / 2
            const a1 = ((i + 0.35) / 18) * 2 * Math.PI - Math.PI / 2
            ctx.beginPath()
            ctx.moveTo(cx, cy)
            ctx.arc(cx, cy, r, a0, a1, false)
            ctx.closePath()
            ctx.fill()
        }
        // Fade the rays out: opaque to 15% of the radius, gone from 70%.
        ctx.globalCompositeOperation = "destination-in"
        const fade = ctx.createRadialGradient(cx, cy, 0, cx, cy, r)
        fade.addColorStop(0.15, Qt.rgba(0, 0, 0, 1))
        fade.addColorStop(0.7, Qt.rgba(0, 0, 0, 0))
        ctx.fillStyle = fade
        ctx.fillRect(0, 0, width, height)
    }
}
