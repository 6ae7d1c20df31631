// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A deep card in the theme's hero colour with a golden sunburst behind its content. */
Item {
    id: root

    default property alias content: inner.data
    readonly property color hero: Theme.colors.hero

    implicitWidth: inner.childrenRect.width + 40
    implicitHeight: inner.childrenRect.height + 44

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 32
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shade(root.hero, 0.06) }
            GradientStop { position: 1; color: Theme.shade(root.hero, -0.07) }
        }
        Sunburst {
            width: 460
            height: 460
            x: (card.width - width) / 2
            y: -160
        }
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 20
        anchors.bottomMargin: 24
    }
}
