// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** The home screen's deep top area: the hero colour, rounded at the bottom, with two soft glows. */
Item {
    id: root

    default property alias content: inner.data
    readonly property color hero: Theme.colors.hero

    clip: true

    Rectangle {
        // Only the bottom corners are rounded: the top ones run off the top edge.
        anchors.fill: parent
        anchors.topMargin: -36
        radius: 36
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Theme.shade(root.hero, 0.05) }
            GradientStop { position: 1; color: Theme.shade(root.hero, -0.06) }
        }
    }
    Glow {
        size: 300
        colour: Theme.shade(root.hero, 0.16)
        x: root.width + 80 - size
        y: -90
    }
    Glow {
        size: 200
        colour: Theme.alpha(Theme.gold, 0.18)
        x: root.width - 10 - size
        y: root.height + 60 - size
    }
    Item {
        id: inner
        anchors.fill: parent
    }

    component Glow: Rectangle {
        property real size: 100
        property color colour: "white"
        enabled: false
        width: size
        height: size
        radius: size / 2
        gradient: null
        color: "transparent"
        Canvas {
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const g = ctx.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2, width / 2)
                g.addColorStop(0, parent.colour)
                g.addColorStop(1, Qt.rgba(parent.colour.r, parent.colour.g, parent.colour.b, 0))
                ctx.fillStyle = g
                ctx.fillRect(0, 0, width, height)
            }
        }
    }
}
