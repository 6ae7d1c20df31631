// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * The results of a finished practice test, shown in place of the test: praise, the score, the
 * time, the tables by battery and by section, and every question to look back at in a full-screen
 * review with the right answer marked and the explanation.
 */
StackPage {
    id: root

    /** The outcome the test screen handed over. */
    property var outcome

    signal closeRequested()

    focus: true
    Keys.onEscapePressed: root.done()
    Component.onCompleted: {
        forceActiveFocus()
        _sayNext()
    }

    /** Scrolls the list so that a row that took the keyboard focus is in view. */
    function reveal(item) {
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 12)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height + 12)
    }

    function done() {
        Speech.stop()
        root.closeRequested()
    }

    TestResultsView {
        id: results
        outcome: root.outcome
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "results-title"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 14
            Layout.bottomMargin: 8
            elide: Text.ElideRight
            text: results.title
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 22
            color: Theme.onSurface
        }

        Flickable {
            id: flick
            objectName: "results-page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                width: Math.min(flick.width - 32, Responsive.readingWidth(root.width, 640))
                x: (flick.width - width) / 2
                y: 16
                spacing: 0

                HeroCard {
                    objectName: "results-hero"
                    Layout.fillWidth: true
                    implicitHeight: hero.implicitHeight + 44

                    ColumnLayout {
                        id: hero
                        width: parent.width
                        spacing: 0

                        OwlPodium {
                            Layout.alignment: Qt.AlignHCenter
                            owlHeight: 88
                            Accessible.role: Accessible.Graphic
                            Accessible.name: "Quorla owl"
                        }
                        Item { implicitHeight: 10 }
                        Text {
                            objectName: "results-finished"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: "You finished the test!"
                            font.family: Theme.displayFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 24
                            color: "#FBF8F2"
                        }
                        Item { implicitHeight: 4 }
                        Text {
                            objectName: "results-praise"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: results.praise
                            font.family: Theme.bodyFont
                            font.weight: Font.Bold
                            font.pixelSize: 16
                            color: "#FBF8F2"
                            opacity: 0.85
                        }
                    }
                }

                Item { implicitHeight: 16 }
                ScoreSummary {
                    objectName: "results-summary"
                    Layout.fillWidth: true
                    summary: results.summary
                }
                Item { implicitHeight: 10 }
                Text {
                    objectName: "results-time"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: results.timeLine
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }
                Item { implicitHeight: 16; visible: results.showBatteries }
                TallyTable {
                    objectName: "results-by-battery"
                    visible: results.showBatteries
                    Layout.fillWidth: true
                    table: results.byBattery
                }
                Item { implicitHeight: 16 }
                TallyTable {
                    objectName: "results-by-section"
                    Layout.fillWidth: true
                    table: results.bySection
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    Layout.bottomMargin: 4
                    text: "Look back at each question"
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 22
                    color: Theme.onSurface
                }
                Repeater {
                    model: results.groups
                    delegate: ColumnLayout {
                        id: group
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            text: group.modelData.name
                            font.family: Theme.bodyFont
                            font.weight: Font.ExtraBold
                            font.pixelSize: 14
                            color: Theme.onSurfaceVariant
                        }
                        Repeater {
                            model: group.modelData.rows
                            delegate: ItemDelegate {
                                id: row
                                required property var modelData
                                objectName: modelData.key
                                Layout.fillWidth: true
                                implicitHeight: 44
                                leftPadding: 8
                                rightPadding: 8
                                Accessible.name: modelData.title
                                activeFocusOnTab: true
                                onClicked: review.show(modelData.number)
                                Keys.onReturnPressed: review.show(modelData.number)
                                Keys.onEnterPressed: review.show(modelData.number)
                                onActiveFocusChanged: if (activeFocus) root.reveal(row)
                                background: Rectangle {
                                    radius: 10
                                    color: row.hovered || row.activeFocus ? Theme.surfaceHigh : "transparent"
                                    border.width: row.activeFocus ? 3 : 0
                                    border.color: Theme.gold
                                }
                                contentItem: RowLayout {
                                    spacing: 12
                                    Text {
                                        text: row.modelData.state === "unanswered" ? "do_not_disturb_on"
                                            : row.modelData.state === "right" ? "check_circle" : "cancel"
                                        font.family: Theme.iconFont
                                        font.pixelSize: 22
                                        color: row.modelData.state === "unanswered" ? Theme.outline
                                             : row.modelData.state === "right" ? "#2E9D5B" : "#D0453A"
                                    }
                                    Text {
                                        objectName: "review-title"
                                        Layout.fillWidth: true
                                        elide: Text.ElideRight
                                        text: row.modelData.title
                                        font.family: Theme.bodyFont
                                        font.weight: Font.DemiBold
                                        font.pixelSize: 15
                                        color: Theme.onSurface
                                    }
                                    Text {
                                        text: "chevron_right"
                                        font.family: Theme.iconFont
                                        font.pixelSize: 22
                                        color: Theme.onSurfaceVariant
                                    }
                                }
                            }
                        }
                    }
                }
                Item { implicitHeight: 16 }
                KeyButton {
                    id: doneButton
                    objectName: "results-done"
                    onActiveFocusChanged: if (activeFocus) root.reveal(doneButton)
                    Layout.alignment: Qt.AlignHCenter
                    text: "Back to sections"
                    font.pixelSize: 18
                    topPadding: 10
                    bottomPadding: 10
                    onClicked: root.done()
                }
            }
        }
    }

    // The review of one question, over the whole window.
    Popup {
        id: review
        objectName: "review-dialog"
        property var shown: ({})

        function show(number) {
            shown = results.review(number)
            open()
        }

        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : root.width
        height: parent ? parent.height : root.height
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        onClosed: {
            Speech.stop()
            root.forceActiveFocus()
        }

        background: Rectangle { color: Theme.background }

        contentItem: Item {
            // Over the question, above the strip: the explanation stays readable meanwhile.
            Item {
                z: 1
                anchors.fill: parent
                anchors.bottomMargin: reviewStrip.height
                clip: true
                SnackBar {
                    id: reviewSnack
                    objectName: "review-snack"
                }
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 16
                    Layout.topMargin: 8
                    spacing: 4
                    IconAction {
                        objectName: "review-close"
                        glyph: "close"
                        Accessible.name: "Close"
                        onClicked: review.close()
                    }
                    Text {
                        objectName: "review-heading"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: review.shown.title || ""
                        font.family: Theme.displayFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 22
                        color: Theme.onSurface
                    }
                    SaveButton {
                        id: reviewSave
                        objectName: "review-save"
                        itemId: review.shown.itemId || ""
                        // Said over the review, where the grown-up or child pressed it.
                        onMessage: text => reviewSnack.show(text, "", null, reviewSave.messageMs)
                    }
                }
                // A new question gets a new view.
                Repeater {
                    model: review.opened && review.shown.itemId ? [review.shown.number] : []
                    delegate: ItemView {
                        objectName: "review-item"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        itemId: review.shown.itemId
                        chosen: review.shown.chosen
                        reveal: true
                    }
                }
                Item {
                    visible: !review.opened
                    Layout.fillHeight: true
                }
                Rectangle {
                    id: reviewStrip
                    objectName: "review-strip"
                    Layout.fillWidth: true
                    implicitHeight: strip.implicitHeight + 32
                    color: Theme.surfaceLowest
                    ClayShadow {
                        anchors.fill: parent
                        z: -1
                        offsetY: -2
                        blur: 10
                        covered: parent.color.a === 1
                    }
                    RowLayout {
                        id: strip
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12
                        Text {
                            objectName: "review-why"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: (review.shown.leadIn || "") + (review.shown.explanation || "")
                            font.family: Theme.bodyFont
                            font.weight: Font.Bold
                            font.pixelSize: 16
                            color: Theme.onSurface
                        }
                        ListenButton {
                            objectName: "listen-why"
                            visible: review.shown.canSay === true
                            size: 52
                            text: review.shown.explanation || ""
                            label: "Listen to why"
                        }
                    }
                }
            }
        }
    }

    // What the test said as it ended, one message after the other, each for its full time.
    property int _nextMessage: 0
    function _sayNext() {
        if (_nextMessage < results.messages.length)
            snack.show(results.messages[_nextMessage++])
    }

    SnackBar {
        id: snack
        onExpired: root._sayNext()
    }
}
