// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A card standing on a hard edge, with a soft shadow in light themes. */
Item {
    id: root

    default property alias content: inner.data
    property real padding: 20
    readonly property color fill: Theme.surfaceLowest

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding + 5

    ClayShadow {
        visible: !Theme.dark
        anchors.fill: panel
        radius: panel.radius
        offsetY: 10
        blur: 20
        spread: -8
        covered: root.fill.a === 1
        shadowColor: Theme.alpha("#1F4D41", 0.10)
    }
    ClayShadow {
        anchors.fill: panel
        radius: panel.radius
        offsetY: 5
        shadowColor: Theme.dark ? Theme.shade(root.fill, 0.07) : "#E6DFD0"
    }
    Rectangle {
        id: panel
        width: root.width
        height: root.height - 5
        radius: 24
        color: root.fill
        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: root.padding
        }
    }
}
