// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A progress tube: a rounded track filled from the left, the value clamped to 0–1. */
Rectangle {
    id: root

    property real value: 0
    property color colour: Theme.primary
    property real thickness: 12
    readonly property real shownValue: Math.max(0, Math.min(1, value))

    implicitHeight: thickness
    height: thickness
    radius: thickness
    color: Theme.dark ? "#2A3833" : "#EEE8DC"
    clip: true

    Rectangle {
        width: parent.width
        height: 1.5
        radius: root.radius
        color: Theme.shade(root.color, -0.06)
    }
    Rectangle {
        objectName: "tube-fill"
        width: parent.width * root.shownValue
        height: parent.height
        radius: root.radius
        visible: root.shownValue > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shade(root.colour, 0.18) }
            GradientStop { position: 0.55; color: root.colour }
            GradientStop { position: 1; color: Theme.shade(root.colour, -0.08) }
        }
    }
}
