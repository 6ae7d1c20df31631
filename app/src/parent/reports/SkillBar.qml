// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** One battery's accuracy: its label and percent above a thin tube. */
ColumnLayout {
    id: root

    property string label
    property string percent
    property real fill: 0

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + percent + " right"

    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: root.label
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: 12
            color: Theme.onSurfaceVariant
        }
        Text {
            objectName: "skill-percent"
            text: root.percent
            font.family: Theme.bodyFont
            font.weight: Font.ExtraBold
            font.pixelSize: 12
            color: Theme.onSurface
        }
    }
    TubeBar {
        Layout.fillWidth: true
        thickness: 8
        value: root.fill
    }
}
