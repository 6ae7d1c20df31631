// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * "Print practice": a booklet of the current child's new questions to do on paper. The grown-up
 * picks the sections, the length, the answer key and the paper, then saves it as a PDF.
 */
StackPage {
    id: root

    signal closeRequested()
    /** A short message for the grown-up. */
    signal message(string text)

    Keys.onEscapePressed: root.closeRequested()

    PrintPractice {
        id: print
        onMessage: text => root.message(text)
    }

    component Heading: Text {
        Layout.fillWidth: true
        Layout.topMargin: 10
        wrapMode: Text.WordWrap
        font.family: Theme.bodyFont
        font.weight: Font.ExtraBold
        font.pixelSize: 16
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "Print practice"
            backKey: "print-back"
            onBack: root.closeRequested()
        }

        Flickable {
            id: scroller
            objectName: "print-scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                width: Math.min(scroller.width - 32, 640)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 8

                Text {
                    objectName: "print-heading"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: print.available ? print.heading : "Choose a child first."
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 26
                    color: Theme.onSurface
                }
                Text {
                    Layout.fillWidth: true
                    visible: print.available
                    wrapMode: Text.WordWrap
                    text: "A booklet to work through together at the table, with bubbles to fill in. Printing doesn't count as practice: the questions stay new in the app."
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 15
                    color: Theme.onSurfaceVariant
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: print.available
                    enabled: !print.busy
                    spacing: 8

                    Heading { text: "Sections" }
                    FormCombo {
                        id: sectionChoice
                        objectName: "print-sections"
                        Layout.fillWidth: true
                        model: print.sections
                        textRole: "name"
                        valueRole: "key"
                        Component.onCompleted: currentIndex = indexOfValue(print.section)
                        onActivated: print.section = currentValue
                    }

                    Heading { text: "How many questions" }
                    Segments {
                        objectName: "print-count"
                        keyPrefix: "print-count-"
                        options: print.counts
                        chosen: String(print.count)
                        onPicked: name => print.count = Number(name)
                    }

                    Heading { text: "Paper" }
                    Segments {
                        objectName: "print-paper"
                        keyPrefix: "print-paper-"
                        options: print.papers
                        chosen: print.paper
                        onPicked: name => print.paper = name
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        Heading {
                            Layout.topMargin: 0
                            text: "Answer key at the back"
                        }
                        Switch {
                            objectName: "print-key"
                            palette.dark: Theme.primary
                            palette.highlight: Theme.primary
                            checked: print.answerKey
                            Accessible.name: "Answer key at the back"
                            onToggled: print.answerKey = checked
                        }
                    }
                    Text {
                        objectName: "print-note"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: print.note
                        font.family: Theme.bodyFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 15
                        color: Theme.onSurfaceVariant
                    }
                }

                RowLayout {
                    Layout.topMargin: 12
                    visible: print.available
                    spacing: 12
                    KeyButton {
                        objectName: "print-save"
                        enabled: !print.busy
                        text: "Save as PDF"
                        onClicked: print.save()
                    }
                    KeyButton {
                        objectName: "print-cancel"
                        visible: print.busy && print.progress > 0
                        outlined: true
                        text: "Cancel"
                        onClicked: print.cancel()
                    }
                }
                ProgressBar {
                    objectName: "print-progress"
                    Layout.fillWidth: true
                    visible: print.busy && print.progress > 0
                    from: 0
                    to: 1
                    value: print.progress
                }
                Text {
                    objectName: "print-status"
                    Layout.fillWidth: true
                    visible: text !== ""
                    wrapMode: Text.WrapAnywhere
                    text: print.status
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: Theme.onSurface
                }
            }
        }
    }
}
