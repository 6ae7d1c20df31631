// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** A quiet text button in the primary colour (or another), with an optional icon before it. */
Button {
    id: root

    property string glyph: ""
    property color tint: Theme.primary

    flat: true
    implicitHeight: 48
    leftPadding: 14
    rightPadding: 14
    font.family: Theme.bodyFont
    font.weight: Font.ExtraBold
    font.pixelSize: 16

    contentItem: Row {
        spacing: 6
        Text {
            visible: root.glyph.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            font.family: Theme.iconFont
            font.pixelSize: 20
            color: root.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.tint
        }
    }

    background: Rectangle {
        radius: 14
        color: root.down ? Theme.alpha(root.tint, 0.16) : root.hovered ? Theme.alpha(root.tint, 0.08) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.gold
    }
}
