// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Qt5Compat.GraphicalEffects as GE

/** A shadow under a rounded shape of the same size; blur 0 gives the hard clay edge. */
Item {
    id: root

    property real radius: 0
    property color shadowColor: "#40000000"
    property real offsetY: 0
    property real blur: 0
    property real spread: 0

    Rectangle {
        visible: root.blur <= 0
        x: -root.spread
        y: root.offsetY - root.spread
        width: root.width + 2 * root.spread
        height: root.height + 2 * root.spread
        radius: Math.max(0, root.radius + root.spread)
        color: root.shadowColor
    }
    GE.RectangularGlow {
        visible: root.blur > 0
        x: -root.spread
        y: root.offsetY - root.spread
        width: root.width + 2 * root.spread
        height: root.height + 2 * root.spread
        glowRadius: root.blur / 2
        spread: 0
        color: root.shadowColor
        cornerRadius: Math.max(0, root.radius + root.spread) + glowRadius
    }
}
