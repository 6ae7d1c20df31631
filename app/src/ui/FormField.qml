// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** The themed text field: a rounded box on the lowest surface, ringed in the primary colour when focused. */
TextField {
    id: root

    /** Draws the ring in the error colour. */
    property bool failed: false

    implicitHeight: 56
    leftPadding: 16
    rightPadding: 16
    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    font.pixelSize: 18
    color: Theme.onSurface
    placeholderTextColor: Theme.alpha(Theme.onSurfaceVariant, 0.8)
    selectionColor: Theme.alpha(Theme.primary, 0.35)
    selectedTextColor: Theme.onSurface
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        radius: 14
        color: Theme.surfaceLowest
        border.width: root.activeFocus || root.failed ? 2 : 1
        border.color: root.failed ? Theme.error : root.activeFocus ? Theme.primary : Theme.outlineVariant
    }
}
