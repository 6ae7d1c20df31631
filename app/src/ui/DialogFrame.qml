// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * The frame every dialog shares: centred over the window with what is behind it dimmed, a rounded
 * raised surface, closed by Escape or a press outside. `preferredWidth` 0 sizes it to its content.
 */
Popup {
    id: root

    property real preferredWidth: 0

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: preferredWidth > 0 ? Math.min(preferredWidth, (parent ? parent.width : preferredWidth) - 32) : implicitWidth
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Overlay.modal: Rectangle { color: Theme.alpha("#000000", Theme.dark ? 0.55 : 0.4) }

    background: Rectangle {
        radius: 28
        color: Theme.surfaceHigh
    }
}
