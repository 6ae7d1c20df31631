// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * A lesson for one kind of question: three steps the owl reads aloud, then a worked example
 * from the section with its answer shown and explained. `tryRequested` is "Now you try!" (the
 * lesson's result true); `closeRequested` is leaving it any other way.
 */
Rectangle {
    id: root

    property string sectionKey: ""
    readonly property alias lesson: lesson

    signal tryRequested()
    signal closeRequested()

    color: Theme.background

    LessonController {
        id: lesson
        sectionKey: root.sectionKey
    }

    // Each page is read once it has been drawn, and only while the lesson is still shown.
    property bool sayPending: true
    function sayOnNextFrame() {
        sayPending = true
    }
    Connections {
        target: root.Window.window
        enabled: root.sayPending && root.visible && lesson.valid
        function onFrameSwapped() {
            root.sayPending = false
            lesson.sayPage()
        }
    }
    Component.onDestruction: lesson.leave()

    function go(forward) {
        if (forward)
            lesson.next()
        else
            lesson.back()
        sayOnNextFrame()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: lesson.title
            titleKey: "lesson-title"
            backKey: "lesson-close"
            onBack: {
                lesson.leave()
                root.closeRequested()
            }
        }

        // Step pages: the owl, which step, and the step read along.
        Flickable {
            id: stepPage
            objectName: "lesson-step-page"
            visible: !lesson.onExample
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: Math.max(height, stepColumn.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: stepColumn
                width: Math.min(stepPage.width - 32, Responsive.readingWidth(root.width))
                x: (stepPage.width - width) / 2
                y: Math.max(24, (stepPage.height - implicitHeight) / 2)
                spacing: 16

                OwlPodium {
                    owlHeight: 110
                    Layout.alignment: Qt.AlignHCenter
                }
                Text {
                    objectName: "lesson-step-count"
                    Layout.alignment: Qt.AlignHCenter
                    text: lesson.stepCount
                    font.family: Theme.bodyFont
                    font.weight: Font.ExtraBold
                    font.pixelSize: 16
                    color: Theme.onSurfaceVariant
                }
                RaisedPanel {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(stepListen.height, stepText.implicitHeight) + 2 * padding + 5
                    RowLayout {
                        width: parent.width
                        spacing: 16
                        ListenButton {
                            id: stepListen
                            objectName: "step-" + lesson.page
                            Layout.alignment: Qt.AlignVCenter
                            text: lesson.stepText
                            label: lesson.stepListenLabel
                        }
                        ReadAlongText {
                            id: stepText
                            objectName: "lesson-step"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            text: lesson.stepText
                            font.family: Theme.displayFont
                            font.weight: Font.Medium
                            font.pixelSize: 24
                            color: Theme.onSurface
                        }
                    }
                }
            }
        }

        // The worked example: the question answered and revealed, and why.
        ColumnLayout {
            visible: lesson.onExample
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 8
                horizontalAlignment: Text.AlignHCenter
                text: "Watch me do one"
                font.family: Theme.displayFont
                font.weight: Font.Medium
                font.pixelSize: 24
                color: Theme.onSurface
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: lesson.onExample && lesson.exampleId !== ""
                sourceComponent: ItemView {
                    objectName: "example-" + lesson.exampleId
                    itemId: lesson.exampleId
                    chosen: lesson.exampleAnswer
                    reveal: true
                }
            }
            Rectangle {
                id: why
                objectName: "lesson-why"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.preferredHeight: Math.min(0.3 * root.height, whyRow.implicitHeight + 32)
                radius: 20
                color: Theme.surfaceLowest
                border.color: Theme.outlineVariant
                visible: lesson.onExample
                ClayShadow {
                    z: -1
                    visible: Theme.cardShadowShown
                    anchors.fill: parent
                    radius: parent.radius
                    offsetY: 4
                    blur: 12
                    covered: parent.color.a === 1
                    shadowColor: Theme.cardShadowColor
                }
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 16
                    clip: true
                    contentWidth: width
                    contentHeight: whyRow.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    RowLayout {
                        id: whyRow
                        width: parent.width
                        spacing: 12
                        ListenButton {
                            visible: lesson.explanation !== ""
                            Layout.alignment: Qt.AlignTop
                            text: lesson.explanation
                            label: "Listen to why"
                            size: 52
                        }
                        ReadAlongText {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            text: lesson.explanation
                            font.pixelSize: 18
                            color: Theme.onSurface
                        }
                    }
                }
            }
        }

        // The button bar.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12

            KeyButton {
                objectName: "lesson-back"
                visible: lesson.page > 0
                outlined: true
                glyph: "arrow_back"
                text: "Back"
                onClicked: root.go(false)
            }
            Item {
                Layout.fillWidth: true
            }
            KeyButton {
                objectName: "lesson-next"
                visible: lesson.page < lesson.lastPage
                glyph: "arrow_forward"
                text: "Next"
                font.pixelSize: 18
                onClicked: root.go(true)
            }
            KeyButton {
                objectName: "lesson-try"
                visible: lesson.page === lesson.lastPage
                glyph: "play_arrow"
                text: "Now you try!"
                font.pixelSize: 18
                onClicked: {
                    lesson.finish()
                    root.tryRequested()
                }
            }
        }
    }
}
