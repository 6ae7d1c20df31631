// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** The mascot standing on a golden podium; decorative. */
Item {
    id: root

    property real owlHeight: 150
    readonly property real x_: owlHeight

    implicitWidth: 1.3 * owlHeight
    implicitHeight: owlHeight + 0.2 * owlHeight - 0.06 * owlHeight + 6
    Accessible.ignored: true

    Image {
        id: owl
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.owlHeight
        width: root.owlHeight
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/brand/owl-mascot.png"
        sourceSize.width: 2 * root.owlHeight
        sourceSize.height: 2 * root.owlHeight
        smooth: true
        mipmap: true
        z: 1
    }
    Item {
        id: podium
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.owlHeight - 0.06 * root.owlHeight
        width: 1.3 * root.owlHeight
        height: 0.2 * root.owlHeight
        ClayShadow {
            anchors.fill: parent
            radius: height / 2
            offsetY: 12
            blur: 16
            shadowColor: Qt.rgba(0, 0, 0, 0.3)
        }
        ClayShadow {
            anchors.fill: parent
            radius: height / 2
            offsetY: 6
            shadowColor: "#8A520D"
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#F6D48C" }
                GradientStop { position: 0.45; color: "#F2A33A" }
                GradientStop { position: 1; color: "#B8701A" }
            }
        }
    }
}
