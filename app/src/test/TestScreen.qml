// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * A practice test of one kind: each section's introduction, then its questions with the countdown
 * when the section is timed. Leaving asks first. Once the result is stored, `finished` hands the
 * outcome to the host, which shows the results in place of this screen.
 */
StackPage {
    id: root

    /** The kind's name: "mini", "verbal", "quantitative", "nonverbal" or "full". */
    property string kind: "mini"

    signal closeRequested()
    signal finished(var outcome)

    readonly property string shownId: test.phase === "question" ? test.itemId : ""

    focus: true
    Keys.onEscapePressed: root.confirmLeave()
    Keys.onBackPressed: root.confirmLeave()
    Component.onCompleted: forceActiveFocus()

    /** Back or Escape: the child is asked before the test stops. */
    function confirmLeave() {
        if (test.phase === "saving" || test.phase === "done")
            return
        leave.ask()
    }

    PracticeTest {
        id: test
        kind: root.kind
        onMessage: text => snack.show(text)
        onFinished: root.finished(outcome)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Title bar: back, title, then the timer chip and the position while a question is shown.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 16
            Layout.topMargin: 8
            spacing: 8

            IconAction {
                objectName: "test-back"
                glyph: "arrow_back"
                Accessible.name: "Back"
                onClicked: root.confirmLeave()
            }
            Text {
                objectName: "test-title"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: test.title
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 22
                color: Theme.onSurface
            }
            Rectangle {
                objectName: "test-timer"
                visible: test.timed
                readonly property bool hurry: test.hurry
                implicitWidth: chipRow.implicitWidth + 24
                implicitHeight: 36
                radius: height / 2
                color: hurry ? Theme.errorContainer : Theme.surfaceHighest
                Accessible.role: Accessible.StaticText
                Accessible.name: test.timerText + " left"
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "timer"
                        font.family: Theme.iconFont
                        font.pixelSize: 18
                        color: parent.parent.hurry ? Theme.onErrorContainer : Theme.onSurface
                    }
                    Text {
                        objectName: "test-timer-text"
                        anchors.verticalCenter: parent.verticalCenter
                        text: test.timerText
                        font.family: Theme.bodyFont
                        font.weight: Font.ExtraBold
                        font.pixelSize: 16
                        color: parent.parent.hurry ? Theme.onErrorContainer : Theme.onSurface
                    }
                }
            }
            Text {
                objectName: "test-position"
                visible: test.phase === "question"
                text: test.position
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 16
                color: Theme.onSurfaceVariant
            }
        }

        TubeBar {
            objectName: "test-progress"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 4
            thickness: 12
            colour: "#F2A33A"
            value: test.progress
        }

        Loader {
            id: questionLoader
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: test.phase === "intro" ? introView
                           : test.phase === "question" ? questionView
                           : test.phase === "saving" ? savingView
                           : test.empty ? emptyView : null
        }
    }

    // The section's introduction: which part, its directions, how many questions and how long.
    Component {
        id: introView
        Flickable {
            id: intro
            objectName: "section-intro"
            contentWidth: width
            contentHeight: Math.max(height, column.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                width: Math.min(intro.width - 48, Responsive.readingWidth(intro.width))
                x: (intro.width - width) / 2
                y: Math.max(24, (intro.height - implicitHeight) / 2)
                spacing: 0

                OwlPodium {
                    Layout.alignment: Qt.AlignHCenter
                    owlHeight: 100
                }
                Item { implicitHeight: 8 }
                Text {
                    objectName: "intro-part"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: test.partText
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 16
                    color: Theme.primary
                }
                Item { implicitHeight: 4 }
                Text {
                    objectName: "intro-name"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: test.sectionName
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 28
                    color: Theme.onSurface
                }
                Item { implicitHeight: 16 }
                RaisedPanel {
                    Layout.fillWidth: true
                    padding: 18
                    implicitHeight: directionsRow.implicitHeight + 2 * padding + 5
                    RowLayout {
                        id: directionsRow
                        width: parent.width
                        spacing: 8
                        ListenButton {
                            objectName: "listen-directions"
                            visible: test.canSayDirections
                            Layout.alignment: Qt.AlignTop
                            text: test.directions
                            label: "Listen to the directions"
                        }
                        ReadAlongText {
                            objectName: "directions-text"
                            Layout.fillWidth: true
                            text: test.directions
                        }
                    }
                }
                Item { implicitHeight: 12 }
                Text {
                    objectName: "intro-count"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: test.countLine
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 15
                    color: Theme.onSurfaceVariant
                }
                Item { implicitHeight: 20 }
                KeyButton {
                    id: startButton
                    objectName: "start-section"
                    Layout.alignment: Qt.AlignHCenter
                    glyph: "play_arrow"
                    text: "Start"
                    font.pixelSize: 20
                    topPadding: 12
                    bottomPadding: 12
                    focus: true
                    onClicked: test.start()
                }
            }
            Component.onCompleted: startButton.forceActiveFocus()
        }
    }

    Component {
        id: questionView
        ColumnLayout {
            id: question
            spacing: 0
            // A new question gets a new view.
            Repeater {
                model: root.shownId ? [root.shownId] : []
                delegate: ItemView {
                    required property string modelData
                    objectName: "test-" + modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    itemId: modelData
                    chosen: test.chosen
                    reveal: false
                    onChoose: choiceId => test.choose(choiceId)
                }
            }
            KeyButton {
                objectName: "test-next"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 8
                Layout.bottomMargin: 16
                enabled: test.chosen !== ""
                glyph: "arrow_forward"
                text: test.nextLabel
                font.pixelSize: 18
                topPadding: 10
                bottomPadding: 10
                onClicked: test.next()
            }
        }
    }

    Component {
        id: savingView
        Item {
            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }

    Component {
        id: emptyView
        Item {
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 16
                Text {
                    objectName: "test-empty"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "This practice set has no questions for this test yet."
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 17
                    color: Theme.onSurface
                }
                KeyButton {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Back"
                    onClicked: root.closeRequested()
                }
            }
        }
    }

    ConfirmDialog {
        id: leave
        objectName: "leave-test"
        title: "Stop the test?"
        text: "Answers so far are saved, but this test won't get a score."
        cancelText: "Keep going"
        confirmText: "Stop"
        confirmKey: "stop-test"
        onAnswered: yes => {
            if (yes) {
                test.stop()
                root.closeRequested()
            } else {
                root.forceActiveFocus()
            }
        }
    }

    SnackBar {
        id: snack
    }
}
