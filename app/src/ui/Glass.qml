// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A frosted pane for content over the deep hero colours. */
Rectangle {
    id: root

    default property alias content: inner.data

    implicitWidth: inner.childrenRect.width + 40
    implicitHeight: inner.childrenRect.height + 40
    radius: 30
    color: "#24FFFFFF"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.22)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius - 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.10) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: 20
    }
}
