// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/**
 * The practice screens' kinds of drawing, drawn once out of sight while the home stands idle.
 *
 * A computer without a graphics processor draws with a software renderer that compiles code for each
 * new kind of drawing (a shader with its blending) the first time it meets it, and keeps it only
 * while the program runs: 60 to 200 ms for the first directions, question and feedback panel. Drawn
 * here first, that wait falls on an idle home instead of on the tap that opens a section. With a
 * graphics processor it costs a few milliseconds once.
 *
 * Place it outside the window and call `soon()` whenever the home comes into view; the parts are
 * drawn for a few frames once `when()` still holds after a moment, and once only.
 */
Item {
    id: root

    /** Asked at the moment of drawing: false puts the rehearsal off until the next `soon()`. */
    property var when: () => true
    /** True once the parts have been drawn and let go. */
    readonly property bool done: d.done
    /** True while the parts are made. */
    readonly property bool drawing: parts.status === Loader.Ready

    function soon() {
        if (!d.done && !parts.active)
            pause.restart()
    }

    Accessible.ignored: true

    QtObject {
        id: d
        property bool done: false
        property int framesLeft: 0
    }

    Timer {
        id: pause
        // Long enough for the home's own entrance to have finished.
        interval: 600
        onTriggered: {
            if (d.done || !root.when())
                return
            d.framesLeft = 3
            parts.active = true
        }
    }

    // A frame swapped may have been prepared before the parts were made: three make sure.
    Connections {
        target: parts.status === Loader.Ready ? root.Window.window : null
        function onFrameSwapped() {
            d.framesLeft -= 1
            if (d.framesLeft > 0)
                return
            parts.active = false
            d.done = true
        }
    }

    Loader {
        id: parts
        active: false
        sourceComponent: Row {
            spacing: 20
            Repeater {
                // Whole and half faded: a page fades in and out, and stands opaque between.
                model: [1, 0.5]
                delegate: ColumnLayout {
                    required property real modelData
                    opacity: modelData
                    width: 480
                    spacing: 8

                    // The directions.
                    OwlPodium { owlHeight: 110 }
                    Text {
                        text: "Warm up"
                        font.family: Theme.displayFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 28
                        color: Theme.onSurface
                    }
                    RaisedPanel {
                        Layout.fillWidth: true
                        padding: 18
                        implicitHeight: 110
                        RowLayout {
                            width: parent.width
                            ListenButton { label: "warm-up"; activeFocusOnTab: false }
                            ReadAlongText { Layout.fillWidth: true; text: "Warm up" }
                        }
                    }
                    KeyButton { outlined: true; glyph: "school"; text: "Warm up"; focusPolicy: Qt.NoFocus }
                    KeyButton { glyph: "play_arrow"; text: "Warm up"; focusPolicy: Qt.NoFocus }

                    // A question's pictures and choice keys.
                    Row {
                        spacing: 8
                        Image {
                            width: 64
                            height: 64
                            source: "qrc:/assets/brand/owl-listen-disc.png"
                            sourceSize.width: 64
                            sourceSize.height: 64
                        }
                        PressKey {
                            width: 90
                            height: 64
                            face: Theme.primary
                            Text {
                                anchors.centerIn: parent
                                text: "arrow_forward"
                                font.family: Theme.iconFont
                                font.pixelSize: 32
                                color: Theme.onPrimary
                            }
                        }
                        StarCoin { filled: true }
                        StarCoin { filled: false }
                    }

                    // The feedback panel's ground.
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 60
                        radius: 28
                        border.width: 1.5
                        border.color: Theme.alpha("white", 0.9)
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#E3F0EB" }
                            GradientStop { position: 1; color: "#FDF0DC" }
                        }
                    }

                    // The round's end.
                    HeroCard {
                        Layout.fillWidth: true
                        implicitHeight: 80
                    }
                }
            }
        }
    }
}
