// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/**
 * The panel that slides in under an answered question: the owl, right or not, the explanation with
 * its listen button, and the key that goes on.
 */
Item {
    id: root

    required property PracticeRound round

    signal next()

    /** True while the replay's dialog stands over the screen. */
    readonly property bool replaying: unfold.visible

    readonly property bool preReader: !round.reader
    readonly property color base: round.right ? (Theme.dark ? "#1B3A31" : "#E3F0EB")
                                              : (Theme.dark ? "#3A2C1A" : "#FDF0DC")
    /** 1 while hidden below, 0 in place. */
    property real slide: Theme.calm() ? 0 : 1

    implicitHeight: panel.implicitHeight + 12
    transform: Translate { y: root.slide * 0.6 * root.height }

    NumberAnimation on slide {
        running: !Theme.calm()
        to: 0
        duration: 320
        easing.type: Easing.OutCubic
    }

    // What the owl says starts after the panel is first on screen.
    Component.onCompleted: Qt.callLater(() => root.round.readFeedback())

    DialogFrame {
        id: unfold
        objectName: "unfold-dialog"
        preferredWidth: 360

        contentItem: ColumnLayout {
            spacing: 12
            Text {
                objectName: "unfold-title"
                Layout.fillWidth: true
                text: "Watch it unfold"
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 24
                color: Theme.onSurface
            }
            // Made when the dialog opens and let go when it closes, so each opening plays afresh.
            Loader {
                Layout.fillWidth: true
                active: unfold.visible
                sourceComponent: FoldReplay {
                    solution: root.round.foldSolution
                    answer: root.round.answer
                }
            }
            TextAction {
                objectName: "unfold-close"
                Layout.alignment: Qt.AlignRight
                text: "Close"
                onClicked: unfold.close()
            }
        }
    }

    ClayShadow {
        visible: !Theme.dark
        anchors.fill: panel
        radius: 28
        offsetY: 4
        blur: 24
        spread: -6
        covered: true
        shadowColor: Theme.alpha("#1F4D41", 0.14)
    }

    Rectangle {
        id: panel
        objectName: "feedback-panel"
        x: 12
        width: root.width - 24
        implicitHeight: content.implicitHeight + 30
        height: implicitHeight
        radius: 28
        border.width: 1.5
        border.color: Theme.alpha("white", Theme.dark ? 0.08 : 0.9)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shade(root.base, Theme.dark ? 0.04 : 0.03) }
            GradientStop { position: 1; color: root.base }
        }

        ColumnLayout {
            id: content
            x: 16
            y: 14
            width: panel.width - 32
            spacing: 12

            Flickable {
                id: upper
                Layout.fillWidth: true
                // At most a third of the window: the question above must keep room for every card.
                // A longer explanation scrolls here, and it is read aloud as well.
                Layout.preferredHeight: Math.min(upperColumn.implicitHeight,
                                                 0.32 * (root.Window.height > 0 ? root.Window.height : 800))
                contentWidth: width
                contentHeight: upperColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: upperColumn
                    width: upper.width
                    spacing: 6

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Image {
                            Layout.preferredHeight: root.preReader ? 64 : 52
                            Layout.preferredWidth: Layout.preferredHeight
                            source: "qrc:/assets/brand/owl-mascot.png"
                            // Decoded at twice its size, not the picture's 512: each new panel
                            // uploads a texture a sixteenth as big.
                            sourceSize.width: 2 * Layout.preferredHeight
                            sourceSize.height: 2 * Layout.preferredHeight
                            fillMode: Image.PreserveAspectFit
                            mipmap: true
                            Accessible.ignored: true
                        }
                        Item { implicitWidth: 6 }
                        Text {
                            objectName: "feedback-icon"
                            text: root.round.right ? "check_circle" : "lightbulb"
                            font.family: Theme.iconFont
                            font.pixelSize: root.preReader ? 36 : 26
                            color: root.round.right ? "#2E7D4F" : "#C2731A"
                            Accessible.ignored: true
                        }
                        Item { implicitWidth: 8 }
                        Text {
                            objectName: "feedback-message"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: root.round.feedbackMessage
                            font.family: Theme.displayFont
                            font.weight: Font.DemiBold
                            font.pixelSize: root.preReader ? 24 : 22
                            color: Theme.onSurface
                        }
                        ListenButton {
                            objectName: "listen-why"
                            visible: root.round.canSayExplanation
                            text: root.round.explanation
                            label: "Listen to why"
                            size: 52
                        }
                    }
                    ReadAlongText {
                        objectName: "feedback-explanation"
                        visible: root.round.explanation.length > 0
                        Layout.fillWidth: true
                        text: root.round.explanation
                    }
                    TextAction {
                        objectName: "watch-unfold"
                        visible: root.round.foldSolution.valid
                        Layout.alignment: Qt.AlignLeft
                        leftPadding: 8
                        glyph: "play_circle"
                        text: "Watch it unfold"
                        onClicked: unfold.open()
                    }
                }
            }

            PressKey {
                id: goOn
                objectName: "next"
                Layout.fillWidth: true
                face: Theme.primary
                radius: 18
                depth: 6
                padding: root.preReader ? 16 : 12
                glow: false
                implicitWidth: goOnRow.implicitWidth + 2 * padding
                Accessible.role: Accessible.Button
                Accessible.name: root.round.nextLabel
                onTapped: root.next()

                Row {
                    id: goOnRow
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.round.last ? "emoji_events" : "arrow_forward"
                        font.family: Theme.iconFont
                        font.pixelSize: root.preReader ? 32 : 24
                        color: Theme.onPrimary
                    }
                    Text {
                        objectName: "next-label"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.round.nextLabel
                        font.family: Theme.bodyFont
                        font.weight: Font.ExtraBold
                        font.pixelSize: root.preReader ? 22 : 17
                        color: Theme.onPrimary
                    }
                }
            }
        }
    }
}
