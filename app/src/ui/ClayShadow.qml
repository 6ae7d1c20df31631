// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/**
 * A shadow under a rounded shape of the same size; blur 0 gives the hard clay edge. Set `covered`
 * when the shape above is opaque: the part of a soft shadow that it hides is then not drawn.
 */
Item {
    id: root

    property real radius: 0
    property color shadowColor: "#40000000"
    property real offsetY: 0
    property real blur: 0
    property real spread: 0
    property bool covered: false

    Rectangle {
        visible: root.blur <= 0
        x: -root.spread
        y: root.offsetY - root.spread
        width: root.width + 2 * root.spread
        height: root.height + 2 * root.spread
        radius: Math.max(0, root.radius + root.spread)
        color: root.shadowColor
    }
    SoftShadow {
        visible: root.blur > 0
        anchors.fill: parent
        radius: root.radius
        offsetY: root.offsetY
        blur: root.blur
        spread: root.spread
        covered: root.covered
        color: root.shadowColor
    }
}
