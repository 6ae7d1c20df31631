// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A golden coin with a star when earned, a pale outline when not. */
Item {
    id: root

    property bool filled: false

    implicitWidth: 52
    implicitHeight: 56

    ClayShadow {
        visible: root.filled
        anchors.fill: coin
        radius: 26
        offsetY: 8
        blur: 10
        shadowColor: Qt.rgba(0, 0, 0, 0.35)
    }
    ClayShadow {
        visible: root.filled
        anchors.fill: coin
        radius: 26
        offsetY: 4
        shadowColor: "#A8620F"
    }
    Rectangle {
        id: coin
        width: 52
        height: 52
        radius: 26
        color: root.filled ? "#FFC56B" : Qt.rgba(1, 1, 1, 0.08)
        border.width: root.filled ? 0 : 2
        border.color: Theme.alpha(Theme.cream, 0.35)
        Rectangle {
            // The lit side of the coin, up and to the left.
            visible: root.filled
            x: 6
            y: 5
            width: 26
            height: 26
            radius: 13
            color: Qt.rgba(1, 0.94, 0.77, 0.55)
        }
        Text {
            anchors.centerIn: parent
            text: root.filled ? "star" : "star_outline"
            font.family: Theme.iconFont
            font.pixelSize: 32
            scale: 32.24 / 32
            color: root.filled ? "#FFF7DD" : Theme.alpha(Theme.cream, 0.45)
            style: root.filled ? Text.Raised : Text.Normal
            styleColor: "#9A5208"
        }
    }
}
