// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** Stands in for a screen that is still being built. */
Item {
    id: root

    required property string heading

    Text {
        anchors.centerIn: parent
        text: root.heading
        font.family: Theme.displayFont
        font.weight: Font.DemiBold
        font.pixelSize: 32
        color: Theme.colors.ink
    }
}
