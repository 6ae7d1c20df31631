// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * The owl beside a spoken text: a tap says the text, a tap while it is said stops it. The owl
 * swells once when it appears and bobs with sound waves while its own text is being said, by
 * whichever screen or button started it.
 */
Item {
    id: root

    property string text: ""
    /** Tooltip, screen-reader name and the key "listen-{label}". */
    property string label: ""
    /** The owl's diameter; 0 takes 72 on large windows and 64 on small ones. */
    property real size: 0

    readonly property real s: size > 0 ? size
                                       : (Math.min(Window.width, Window.height) >= 600 ? 72 : 64)
    readonly property bool talking: AppState.voice !== null && root.text.length > 0
                                    && AppState.voice.saying === root.text
    /** Reduced motion: no swell, bob or turn, and waves at full strength while talking. */
    property bool calm: Theme.calm()
    /** 0 to 1 once when first shown. */
    property real hello: 0
    /** 0 to 1 over and over while talking. */
    property real talk: 0

    function tap() {
        Speech.toggle(root.text)
    }

    objectName: "listen-" + label
    implicitWidth: 1.5 * s
    implicitHeight: s
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: root.tap()
    ToolTip.visible: mouse.containsMouse && root.label.length > 0
    ToolTip.delay: 600
    ToolTip.text: root.label

    Keys.onPressed: event => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.tap()
        }
    }

    NumberAnimation {
        id: helloAnimation
        target: root
        property: "hello"
        from: 0
        to: 1
        duration: 700
    }
    NumberAnimation {
        id: talkAnimation
        target: root
        property: "talk"
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
    }
    NumberAnimation {
        id: settleAnimation
        target: root
        property: "talk"
        to: 0
        duration: 250
    }

    function follow() {
        if (root.talking && !root.calm) {
            settleAnimation.stop()
            if (!talkAnimation.running)
                talkAnimation.start()
        } else if (talkAnimation.running) {
            talkAnimation.stop()
            settleAnimation.start()
        }
    }
    onTalkingChanged: follow()
    Component.onCompleted: {
        if (!root.calm)
            helloAnimation.start()
        follow()
    }

    // The ink splash under a press, 0.75 s around the middle of the button.
    Rectangle {
        anchors.centerIn: parent
        width: 1.5 * root.s
        height: width
        radius: width / 2
        color: Theme.alpha(Theme.primary, 0.14)
        opacity: mouse.pressed ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.calm ? 0 : 150 } }
    }

    Item {
        id: owl
        objectName: "listen-owl"
        width: root.s
        height: root.s
        readonly property real t: root.talk * 2 * Math.PI
        readonly property bool moving: root.talking && !root.calm
        y: moving ? -Math.sin(2 * t) * root.s * 0.03 : 0
        rotation: moving ? 0.05 * Math.sin(t) * 180 / Math.PI : 0
        scale: 1 + 0.12 * Math.sin(Math.PI * root.hello)

        ClayShadow {
            anchors.fill: parent
            radius: width / 2
            offsetY: 2
            blur: root.talking ? 10 : 4
            shadowColor: Qt.rgba(0, 0, 0, root.talking ? 0.25 : 0.15)
        }
        // Cut round over its disc when the program is built: no mask to draw on each frame.
        Image {
            anchors.fill: parent
            source: "qrc:/assets/brand/owl-listen-disc.png"
            sourceSize.width: 2 * root.s
            sourceSize.height: 2 * root.s
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 0.04 * root.s
            border.color: "#1A1A1A"
        }
        Rectangle {
            objectName: "listen-focus"
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.gold
            visible: root.activeFocus
        }
    }

    Waves {
        x: 0.88 * root.s
        width: 0.62 * root.s
        height: root.s
        phase: root.talk
        active: root.talking
        calm: root.calm
        colour: Theme.primary
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tap()
    }
}
