// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A short message for the grown-up at the bottom of the window; it leaves after four seconds. */
Rectangle {
    id: root

    property string message

    function show(text) {
        message = text
        shown = true
        timer.restart()
    }

    property bool shown: false

    objectName: "snack-bar"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: shown ? 24 : -height - 8
    width: Math.min(parent.width - 32, label.implicitWidth + 48)
    height: label.implicitHeight + 28
    radius: 14
    color: Theme.dark ? "#E6ECF5" : "#1F2A27"
    visible: shown || anchors.bottomMargin > -height - 8
    z: 1000

    Behavior on anchors.bottomMargin { NumberAnimation { duration: Theme.calm() ? 0 : 180; easing.type: Easing.OutCubic } }

    Timer {
        id: timer
        interval: 4000
        onTriggered: root.shown = false
    }

    Text {
        id: label
        objectName: "snack-text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.parent ? root.parent.width - 80 : implicitWidth)
        wrapMode: Text.WordWrap
        text: root.message
        font.family: Theme.bodyFont
        font.weight: Font.Bold
        font.pixelSize: 15
        color: Theme.dark ? "#111C2E" : "white"
    }
}
