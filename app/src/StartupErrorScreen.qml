// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** What a grown-up sees when the start-up failed: the error's own text, ready to copy. */
Rectangle {
    id: root

    required property string message

    color: Theme.background

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "error"
            font.family: Theme.iconFont
            font.pixelSize: 48
            color: Theme.error
        }
        Text {
            objectName: "error-heading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Quorla couldn't start"
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 22
            color: Theme.onSurface
        }
        TextEdit {
            objectName: "error-text"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            text: root.message
            font.family: Theme.bodyFont
            font.pixelSize: 15
            color: Theme.onSurfaceVariant
        }
    }
}
