// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** A strip at the top of the picker and the home screen when a new version is on offer. */
Rectangle {
    id: root

    UpdateStrip { id: strip }

    objectName: "update-banner"
    visible: strip.shown
    implicitHeight: visible ? row.implicitHeight + 20 : 0
    color: Theme.primaryContainer

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12
        Text {
            text: "system_update"
            font.family: Theme.iconFont
            font.pixelSize: 24
            color: Theme.onPrimaryContainer
        }
        Text {
            objectName: "update-message"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: strip.message
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 15
            color: Theme.onPrimaryContainer
        }
        BusyIndicator {
            visible: strip.busy
            running: strip.busy
            implicitWidth: 28
            implicitHeight: 28
        }
        KeyButton {
            objectName: "update-now"
            visible: strip.action.length > 0
            text: strip.action === "restart" ? "Restart" : "Update"
            onClicked: strip.act()
        }
        IconAction {
            objectName: "update-not-now"
            visible: strip.closable
            glyph: "close"
            tint: Theme.onPrimaryContainer
            ToolTip.visible: hovered
            ToolTip.text: "Not now"
            Accessible.name: "Not now"
            onClicked: strip.dismiss()
        }
    }
}
