// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/**
 * Today's goal on frosted glass: the ring, how many are left, how well it goes, and the bar that
 * opens the section tried least. A wide card puts the bar beside the ring rather than below it.
 */
Glass {
    id: root

    required property HomeController home

    signal sectionRequested(string sectionKey)
    /** A control inside took the keyboard focus. */
    signal focused(Item item)

    readonly property bool spread: width >= 640

    objectName: "goal-bar"
    implicitHeight: layout.implicitHeight + 40

    GridLayout {
        id: layout
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        columns: root.spread ? 2 : 1
        columnSpacing: 24
        rowSpacing: 16

        RowLayout {
            Layout.fillWidth: !root.spread
            Layout.preferredWidth: root.spread ? (layout.width - layout.columnSpacing) * 0.45 : -1
            spacing: 16
            GoalRing {
                done: root.home.goalDone
                progress: root.home.goalProgress
                answered: root.home.answeredToday
                ofText: root.home.goalOf
                label: root.home.goalLabel
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: root.home.goalCaption
                    elide: Text.ElideRight
                    font.family: Theme.bodyFont
                    font.weight: Font.ExtraBold
                    font.pixelSize: 12
                    font.letterSpacing: 1.2
                    color: Theme.alpha(Theme.cream, 0.7)
                }
                Text {
                    objectName: "goal-line"
                    Layout.fillWidth: true
                    text: root.home.goalLine
                    wrapMode: Text.WordWrap
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 24
                    color: Theme.cream
                }
                Text {
                    objectName: "right-so-far"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.home.rightSoFar
                    wrapMode: Text.WordWrap
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 14
                    color: Theme.alpha(Theme.cream, 0.8)
                }
            }
        }

        PressKey {
            id: next
            objectName: "next-up"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumHeight: 56
            implicitHeight: Math.max(56, nextRow.implicitHeight + 2 * padding + shownDepth)
            enabled: root.home.hasNext
            face: Theme.cream
            edge: Theme.shade(Theme.gold, -0.12)
            glow: true
            radius: 18
            depth: 5
            padding: 10
            Accessible.role: Accessible.Button
            Accessible.name: root.home.nextPlain
            onTapped: root.sectionRequested(root.home.nextKey)
            onActiveFocusChanged: if (activeFocus) root.focused(next)

            RowLayout {
                id: nextRow
                anchors.fill: parent
                anchors.leftMargin: 6
                spacing: 12
                Text {
                    objectName: "next-up-text"
                    Layout.fillWidth: true
                    text: root.home.nextText
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Theme.bodyFont
                    font.weight: Font.Medium
                    font.pixelSize: 16
                    color: "#1F2A26"
                }
                Rectangle {
                    visible: root.home.hasNext
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: 11
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.shade(Theme.gold, 0.08) }
                        GradientStop { position: 1; color: Theme.shade(Theme.gold, -0.06) }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: "play_arrow"
                        font.family: Theme.iconFont
                        font.pixelSize: 26
                        color: "white"
                    }
                }
            }
        }
    }
}
