// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/**
 * A short message at the bottom of the window; it leaves after four seconds, or after `ms` when the
 * caller names another time. A message with an action keeps its button until it is pressed or
 * another message takes its place.
 */
Rectangle {
    id: root

    property string message

    property string actionText
    property var _action: null
    /** How long the message on show stays, in milliseconds; 0 while it waits for its button. */
    readonly property int shownFor: root.actionText === "" ? timer.interval : 0

    /** The message left on its own, its time being up. */
    signal expired()

    function show(text, actionText, action, ms) {
        message = text
        root.actionText = actionText || ""
        _action = action || null
        shown = true
        timer.interval = ms || 4000
        if (root.actionText === "")
            timer.restart()
        else
            timer.stop()
    }

    property bool shown: false

    objectName: "snack-bar"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: shown ? 24 : -height - 8
    width: Math.min(parent.width - 32, label.implicitWidth + 48 + (actionButton.visible ? actionButton.implicitWidth + 12 : 0))
    height: label.implicitHeight + 28
    radius: 14
    color: Theme.dark ? "#E6ECF5" : "#1F2A27"
    visible: shown || anchors.bottomMargin > -height - 8
    z: 1000

    Behavior on anchors.bottomMargin { NumberAnimation { duration: Theme.calm() ? 0 : 180; easing.type: Easing.OutCubic } }

    Timer {
        id: timer
        interval: 4000
        onTriggered: {
            root.shown = false
            root.expired()
        }
    }

    Text {
        id: label
        objectName: "snack-text"
        anchors.verticalCenter: parent.verticalCenter
        x: 24
        width: Math.min(implicitWidth, root.parent ? root.parent.width - 80 - (actionButton.visible ? actionButton.implicitWidth + 12 : 0) : implicitWidth)
        wrapMode: Text.WordWrap
        text: root.message
        font.family: Theme.bodyFont
        font.weight: Font.Bold
        font.pixelSize: 15
        color: Theme.dark ? "#111C2E" : "white"
    }
    TextAction {
        id: actionButton
        objectName: "snack-action"
        visible: root.actionText !== ""
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12
        text: root.actionText
        tint: Theme.dark ? "#1F5F8F" : "#9FE0C8"
        onClicked: {
            const run = root._action
            root.shown = false
            root._action = null
            if (run)
                run()
        }
    }
}
