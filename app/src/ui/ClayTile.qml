// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A glossy rounded square with a white icon, standing on a soft shadow of its own colour. */
Item {
    id: root

    property color colour: Theme.colors.tile(0)
    property string icon: "star"
    property real size: 56

    implicitWidth: size
    implicitHeight: size

    ClayShadow {
        anchors.fill: tile
        radius: tile.radius
        offsetY: 6
        blur: 12
        spread: -3
        shadowColor: Theme.alpha(Theme.shade(root.colour, -0.2), 0.45)
    }
    Rectangle {
        id: tile
        width: root.size
        height: root.size
        radius: 0.3 * root.size
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Theme.shade(root.colour, 0.16) }
            GradientStop { position: 0.5; color: root.colour }
            GradientStop { position: 1; color: Theme.shade(root.colour, -0.08) }
        }
        // The highlight: a soft white ellipse near the top-left corner.
        Rectangle {
            x: 0.12 * root.size
            y: 0.1 * root.size
            width: 0.34 * root.size
            height: 0.22 * root.size
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.7) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
        Text {
            anchors.centerIn: parent
            text: root.icon
            font.family: Theme.iconFont
            font.pixelSize: 0.5 * root.size
            color: "white"
            style: Text.Raised
            styleColor: Theme.shade(root.colour, -0.25)
        }
    }
}
