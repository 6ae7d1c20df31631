// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * One practice round: the directions of a section, then each question with its feedback, then the
 * round end. A section round is opened with `sectionKey`; a fixed list with `listKind` ("mistakes"
 * or "saved"). The host closes the page on `closeRequested` and, on `replaceRequested`, replaces it
 * by a new practice screen made with the given properties.
 */
StackPage {
    id: root

    property string sectionKey
    property string listKind
    /** Questions in the round; 0 means the child's round length. */
    property int count: 0
    /** A follow-up round of the same section: it skips the directions. */
    property bool again: false

    signal closeRequested()
    signal replaceRequested(var properties)

    /** The question shown and, once answered, the question whose feedback shows; they change only with the question. */
    readonly property string shownId: practice.itemId
    readonly property string answeredId: practice.answered ? practice.itemId : ""

    Keys.onEscapePressed: root.leave()

    function leave() {
        practice.stopReading()
        root.closeRequested()
    }

    PracticeRound {
        id: practice
        sectionKey: root.sectionKey
        listKind: root.listKind
        count: root.count
        again: root.again
        onStoreMessageChanged: if (storeMessage.length > 0) snack.show(storeMessage)
    }

    /** True while a dialog stands over a screen that cannot change beneath it. */
    property bool stillBehind: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // Drawn once into a texture while a dialog covers it: each frame of the dialog's animation
        // then costs one picture instead of the question, its pictures and the panel's shadow.
        layer.enabled: root.stillBehind

        // Title bar: back, title, then the hint, save and position while a question is shown.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 16
            Layout.topMargin: 8
            spacing: 4

            IconAction {
                objectName: "practice-back"
                glyph: "arrow_back"
                Accessible.name: "Back"
                onClicked: root.leave()
            }
            Text {
                objectName: "practice-title"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: practice.title
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 22
                color: Theme.onSurface
            }
            IconAction {
                objectName: "hint"
                visible: practice.hintShown
                glyph: "lightbulb"
                tint: "#C2731A"
                Accessible.name: "Need a hint?"
                ToolTip.visible: hovered
                ToolTip.text: "Need a hint?"
                onClicked: {
                    practice.stopReading()
                    hint.open(practice.itemSubtest)
                }
            }
            SaveButton {
                id: saveButton
                objectName: "save"
                visible: practice.phase === "question"
                itemId: practice.itemId
                onMessage: text => snack.show(text, "", null, saveButton.messageMs)
            }
            Text {
                objectName: "position"
                visible: practice.phase === "question"
                text: practice.position
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 16
                color: Theme.onSurfaceVariant
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: practice.phase === "directions" ? directionsView
                           : practice.phase === "question" ? questionView
                           : practice.phase === "done" ? doneView : null
        }
    }

    // The section's directions with the owl, a listen button, the lesson and the start key.
    Component {
        id: directionsView
        Flickable {
            id: directions
            contentWidth: width
            contentHeight: column.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                width: Math.min(directions.width - 48, Responsive.readingWidth(directions.width))
                x: (directions.width - width) / 2
                y: 24
                spacing: 0

                OwlPodium {
                    Layout.alignment: Qt.AlignHCenter
                    owlHeight: 110
                }
                Item { implicitHeight: 8 }
                Text {
                    objectName: "directions-title"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: practice.sectionName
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
                            visible: practice.canSayDirections
                            Layout.alignment: Qt.AlignTop
                            text: practice.directions
                            label: "Listen to the directions"
                        }
                        ReadAlongText {
                            objectName: "directions-text"
                            Layout.fillWidth: true
                            text: practice.directions
                        }
                    }
                }
                Item { implicitHeight: 24 }
                KeyButton {
                    objectName: "learn-how"
                    visible: practice.hasLesson
                    Layout.alignment: Qt.AlignHCenter
                    outlined: true
                    glyph: "school"
                    text: "Learn how first"
                    font.pixelSize: 18
                    topPadding: 12
                    bottomPadding: 12
                    onClicked: {
                        practice.stopReading()
                        lessonPage.active = true
                    }
                }
                Item { implicitHeight: 12; visible: practice.hasLesson }
                KeyButton {
                    objectName: "start-round"
                    Layout.alignment: Qt.AlignHCenter
                    glyph: "play_arrow"
                    text: "Let's start"
                    font.pixelSize: 20
                    topPadding: 12
                    bottomPadding: 12
                    onClicked: practice.next()
                }
            }
        }
    }

    Component {
        id: questionView
        ColumnLayout {
            spacing: 0
            Beads {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 4
                done: practice.done
                total: practice.total
            }
            // A new question gets a new view and a new panel, so each starts afresh.
            Repeater {
                model: root.shownId ? [root.shownId] : []
                delegate: ItemView {
                    required property string modelData
                    objectName: "question-" + modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    itemId: modelData
                    chosen: practice.chosen
                    reveal: true
                    onChoose: choiceId => practice.choose(choiceId)
                }
            }
            Repeater {
                model: root.answeredId ? [root.answeredId] : []
                delegate: Feedback {
                    required property string modelData
                    objectName: "fb-" + modelData
                    Layout.fillWidth: true
                    round: practice
                    onNext: practice.next()
                    onReplayingChanged: root.stillBehind = replaying
                    Component.onDestruction: root.stillBehind = false
                }
            }
        }
    }

    Component {
        id: doneView
        RoundDone {
            round: practice
            onBack: root.leave()
            onAgain: root.replaceRequested({ sectionKey: root.sectionKey, count: root.count, again: true })
            onReview: root.replaceRequested({ listKind: "mistakes", count: practice.mistakeCount })
        }
    }

    /** Progress beads, or a tube once there are too many to count. */
    component Beads: Item {
        id: beads
        property int done: 0
        property int total: 0
        implicitHeight: 12

        TubeBar {
            objectName: "beads-tube"
            visible: beads.total > 12
            width: parent.width
            thickness: 12
            colour: "#F2A33A"
            value: beads.total > 0 ? beads.done / beads.total : 0
        }
        Row {
            visible: beads.total <= 12
            spacing: 6
            Repeater {
                model: beads.total <= 12 ? beads.total : 0
                delegate: Rectangle {
                    id: bead
                    required property int index
                    readonly property bool filled: index < beads.done
                    objectName: "bead-" + index
                    width: (beads.width - 6 * (beads.total - 1)) / beads.total
                    height: 12
                    radius: 12
                    color: Theme.dark ? "#2A3833" : "#E9E2D4"
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        opacity: bead.filled ? 1 : 0
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#FFC56B" }
                            GradientStop { position: 1; color: "#E4901F" }
                        }
                        Behavior on opacity { NumberAnimation { duration: Theme.calm() ? 0 : 250 } }
                    }
                }
            }
        }
    }

    HintSheet {
        id: hint
    }

    Loader {
        id: lessonPage
        objectName: "lesson"
        anchors.fill: parent
        active: false
        z: 10
        sourceComponent: LessonScreen {
            sectionKey: root.sectionKey
            onTryRequested: {
                lessonPage.active = false
                practice.next()
            }
            onCloseRequested: lessonPage.active = false
        }
    }

    SnackBar {
        id: snack
    }
}
