// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** The end of a round: stars or the score, a closing word, the ways on and the grown-ups' report. */
Flickable {
    id: root

    required property PracticeRound round

    signal back()
    signal again()
    signal review()

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // The star message is read once, after the view is first on screen.
    Component.onCompleted: Qt.callLater(() => root.round.readRoundEnd())

    ColumnLayout {
        id: column
        width: Math.min(root.width - 48, Responsive.readingWidth(root.width))
        x: (root.width - width) / 2
        y: 24
        spacing: 0

        HeroCard {
            objectName: "round-score"
            Layout.fillWidth: true
            implicitHeight: hero.implicitHeight + 44

            ColumnLayout {
                id: hero
                width: parent.width
                spacing: 0

                OwlPodium {
                    Layout.alignment: Qt.AlignHCenter
                    owlHeight: 120
                }
                Item { implicitHeight: 14 }
                Flow {
                    objectName: "star-row"
                    visible: root.round.stars
                    Layout.preferredWidth: Math.min(hero.width, root.round.total * 58 - 6)
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 6
                    Repeater {
                        model: root.round.stars ? root.round.total : 0
                        delegate: StarCoin {
                            required property int index
                            filled: index < root.round.rightCount
                            objectName: (filled ? "star-won-" : "star-empty-") + index
                        }
                    }
                }
                Item { implicitHeight: 16; visible: root.round.stars }
                Text {
                    objectName: "star-message"
                    visible: root.round.stars
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.round.starMessage
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 24
                    color: Theme.cream
                }
                Text {
                    objectName: "score-line"
                    visible: !root.round.stars && text.length > 0
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.round.scoreLine
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 28
                    color: Theme.cream
                }
                Item { implicitHeight: 4; visible: percent.visible }
                Text {
                    id: percent
                    objectName: "score-percent"
                    visible: !root.round.stars && text.length > 0
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.round.percentText
                    font.family: Theme.displayFont
                    font.weight: Font.Bold
                    font.pixelSize: 36
                    color: Theme.gold
                }
                Item { implicitHeight: 8 }
                Text {
                    objectName: "closing-line"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.round.closingLine
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 16
                    color: Theme.cream
                    opacity: 0.85
                }
            }
        }

        Item { implicitHeight: 24 }

        // One centred line when the buttons fit; otherwise stacked, all as wide as the widest.
        GridLayout {
            id: buttons
            readonly property real natural: (nextRound.visible ? nextRound.implicitWidth + 12 : 0)
                                            + (review.visible ? review.implicitWidth + 12 : 0) + back.implicitWidth
            readonly property bool oneLine: natural <= column.width
            Layout.alignment: Qt.AlignHCenter
            columns: oneLine ? 3 : 1
            rowSpacing: 12
            columnSpacing: 12
            KeyButton {
                id: nextRound
                objectName: "next-round"
                visible: root.round.canGoAgain
                Layout.fillWidth: !buttons.oneLine
                glyph: "replay"
                text: "Next round"
                onClicked: root.again()
            }
            KeyButton {
                id: review
                objectName: "review-mistakes"
                visible: root.round.canReview
                Layout.fillWidth: !buttons.oneLine
                tonal: true
                glyph: "checklist"
                text: root.round.reviewLabel
                onClicked: root.review()
            }
            KeyButton {
                id: back
                objectName: "back-to-sections"
                Layout.fillWidth: !buttons.oneLine
                outlined: nextRound.visible || review.visible
                text: "Back to sections"
                onClicked: root.back()
            }
        }

        Item { implicitHeight: 16 }

        RoundReport {
            Layout.fillWidth: true
            visible: !root.round.empty
            summary: root.round.reportSummary
            timeText: root.round.reportTime
            bands: root.round.reportBands
            rows: root.round.reportRows
        }
    }
}
