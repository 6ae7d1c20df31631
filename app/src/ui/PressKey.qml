// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A raised key on a hard edge that sinks when pressed; flat and still when disabled. */
Item {
    id: root

    default property alias content: inner.data
    property color face: Theme.surfaceLowest
    property color edge: Theme.shade(root.face, -0.14)
    property real radius: 18
    property real depth: 6
    property real padding: 16
    property bool glow: false
    property bool pressed: false

    signal tapped()

    readonly property real shownDepth: enabled ? depth : 0
    readonly property real sink: pressed ? Math.max(0, shownDepth - 1) : 0
    readonly property real edgeLeft: shownDepth - sink
    readonly property int motionMs: Theme.calm() ? 0 : 90

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding + shownDepth

    onEnabledChanged: if (!enabled) pressed = false

    // Reachable with Tab and pressed with Space or Enter, like any button.
    activeFocusOnTab: enabled
    Accessible.onPressAction: if (enabled) tapped()
    Keys.onPressed: event => {
        if (!enabled || event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            pressed = true
            event.accepted = true
        }
    }
    Keys.onReleased: event => {
        if (!pressed || event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            pressed = false
            event.accepted = true
            tapped()
        }
    }
    onActiveFocusChanged: if (!activeFocus) pressed = false

    ClayShadow {
        visible: root.enabled && !Theme.dark
        x: face.x
        y: face.y
        width: face.width
        height: face.height
        radius: root.radius
        offsetY: root.edgeLeft + 6
        blur: 18
        spread: -6
        covered: root.face.a === 1
        shadowColor: root.glow ? Theme.alpha(Theme.gold, 0.35) : Theme.alpha("#1F4D41", 0.14)
    }

    Rectangle {
        objectName: "key-edge"
        visible: root.edgeLeft > 0
        x: face.x
        y: face.y + root.edgeLeft
        width: face.width
        height: face.height
        radius: root.radius
        color: root.edge
    }

    Rectangle {
        id: face
        y: root.sink
        width: root.width
        height: root.height - root.shownDepth
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shade(root.face, 0.05) }
            GradientStop { position: 1; color: root.face }
        }
        Behavior on y { NumberAnimation { duration: root.motionMs; easing.type: Easing.OutCubic } }
        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: root.padding
        }
        Rectangle {
            objectName: "key-focus"
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            border.width: 3
            border.color: Theme.gold
            visible: root.activeFocus
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: root.pressed = true
        onReleased: root.pressed = false
        onCanceled: root.pressed = false
        onClicked: root.tapped()
    }
}
