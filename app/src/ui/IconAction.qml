// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** A round icon button; `glyph` is the icon's name and the accessible name is required. */
RoundButton {
    id: root

    property string glyph
    property color tint: Theme.onSurface
    property real glyphSize: 24

    implicitWidth: 48
    implicitHeight: 48
    flat: true
    hoverEnabled: true

    contentItem: Text {
        text: root.glyph
        font.family: Theme.iconFont
        font.pixelSize: root.glyphSize
        color: root.tint
        opacity: root.enabled ? 1 : 0.3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: width / 2
        color: root.down ? Theme.alpha(root.tint, 0.16) : root.hovered && root.enabled ? Theme.alpha(root.tint, 0.08) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.gold
    }
}
