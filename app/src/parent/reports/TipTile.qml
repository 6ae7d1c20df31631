// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** One tip: its kind's icon in a round badge, the title in bold above the advice. */
RowLayout {
    id: root

    /** {icon, title, body}. */
    property var tip

    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: Theme.secondaryContainer
        Text {
            anchors.centerIn: parent
            text: root.tip ? root.tip.icon : ""
            font.family: Theme.iconFont
            font.pixelSize: 22
            color: Theme.onSecondaryContainer
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: "tip-title"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.tip ? root.tip.title : ""
            font.family: Theme.bodyFont
            font.weight: Font.ExtraBold
            font.pixelSize: 15
            color: Theme.onSurface
        }
        Text {
            objectName: "tip-body"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.tip ? root.tip.body : ""
            font.family: Theme.bodyFont
            font.pixelSize: 14
            lineHeight: 1.15
            color: Theme.onSurfaceVariant
        }
    }
}
