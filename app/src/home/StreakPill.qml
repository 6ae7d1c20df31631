// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** The practice streak: a fire and the days in a row, with the words in a tooltip. */
Rectangle {
    id: root

    property string text
    property string tooltip

    objectName: "streak-pill"
    implicitWidth: row.implicitWidth + 28
    implicitHeight: 40
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.14)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.2)
    Accessible.role: Accessible.StaticText
    Accessible.name: tooltip
    ToolTip.visible: hover.hovered
    ToolTip.text: tooltip

    HoverHandler {
        id: hover
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "local_fire_department"
            font.family: Theme.iconFont
            font.pixelSize: 22
            color: "#FFA04D"
        }
        Text {
            objectName: "streak-text"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 18
            color: Theme.cream
        }
    }
}
