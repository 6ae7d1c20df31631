// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** The big pressable card of one child on the profile picker; a tap makes the child current. */
PressKey {
    id: root

    required property var profile
    /** The card's position in the picker; chooses the accent colour. */
    property int index: 0
    property bool large: false

    readonly property color accent: Household.accent(index, Theme.dark)

    objectName: "profile-" + profile.id
    face: Theme.surfaceLowest
    radius: 28
    depth: 6
    padding: large ? 20 : 16
    implicitHeight: content.implicitHeight + 2 * padding + shownDepth
    Accessible.role: Accessible.Button
    Accessible.name: profile.nickname + ", " + Household.gradeLabel(profile.grade) + ". Start practising"
    onTapped: Household.choose(profile.id)

    ChildSummary {
        id: summary
        childId: root.profile.id
        grade: root.profile.grade
    }

    ColumnLayout {
        id: content
        width: root.width - 2 * root.padding
        spacing: root.large ? 14 : 10

        RowLayout {
            spacing: 14
            Rectangle {
                // The picture sits in a frame of the card's accent.
                readonly property real inner: root.large ? 84 : 64
                implicitWidth: inner + 10
                implicitHeight: inner + 10
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.shade(root.accent, 0.12) }
                    GradientStop { position: 1; color: Theme.shade(root.accent, -0.08) }
                }
                Avatar {
                    anchors.centerIn: parent
                    size: parent.inner
                    avatar: root.profile.avatar
                    photo: root.profile.photo
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "card-grade"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: Household.gradeLabel(root.profile.grade)
                    font.family: Theme.bodyFont
                    font.weight: Font.ExtraBold
                    font.pixelSize: root.large ? 18 : 15
                    color: Theme.onSurface
                }
                Text {
                    objectName: "card-test"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: Household.testName(root.profile.test)
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: root.large ? 16 : 14
                    color: Theme.onSurfaceVariant
                }
            }
        }

        Text {
            objectName: "card-nickname"
            Layout.fillWidth: true
            Layout.preferredHeight: root.large ? 92 : 66
            text: root.profile.nickname
            font.family: Theme.displayFont
            font.weight: Font.Bold
            font.pixelSize: root.large ? 80 : 56
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            maximumLineCount: 1
            verticalAlignment: Text.AlignVCenter
            color: root.accent
        }

        Flow {
            Layout.fillWidth: true
            spacing: 10

            Stat {
                objectName: "stat-streak"
                large: root.large
                icon: "local_fire_department"
                iconColour: summary.streak >= 1 ? "#E8833A" : Theme.outline
                background: Theme.alpha("#E8833A", 0.12)
                value: String(summary.streak)
                label: summary.streak === 1 ? "day in a row" : "days in a row"
            }
            Stat {
                objectName: "stat-today"
                large: root.large
                icon: summary.done ? "check_circle" : "flag"
                iconColour: summary.done ? "#2E9D5B" : root.accent
                background: Theme.alpha(root.accent, Theme.dark ? 0.18 : 0.12)
                value: summary.done ? "Done!" : summary.today + "/" + summary.goal
                label: summary.done ? "today's goal" : "today"
            }
        }

        Rectangle {
            objectName: "card-start"
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: root.large ? 56 : 48
            radius: 18
            color: root.accent
            Accessible.ignored: true
            Row {
                anchors.centerIn: parent
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.large ? "Start practising" : "Start"
                    font.family: Theme.bodyFont
                    font.weight: Font.ExtraBold
                    font.pixelSize: root.large ? 20 : 17
                    color: Theme.dark ? Theme.surface : "white"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "play_arrow"
                    font.family: Theme.iconFont
                    font.pixelSize: root.large ? 28 : 24
                    color: Theme.dark ? Theme.surface : "white"
                }
            }
        }
    }

    component Stat: Rectangle {
        id: chip
        property bool large: false
        property string icon
        property color iconColour
        property color background
        property string value
        property string label

        implicitWidth: chipRow.implicitWidth + 24
        implicitHeight: chipRow.implicitHeight + 16
        radius: 18
        color: background

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.icon
                font.family: Theme.iconFont
                font.pixelSize: chip.large ? 30 : 26
                color: chip.iconColour
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: chip.objectName + "-value"
                    text: chip.value
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: chip.large ? 28 : 22
                    color: Theme.onSurface
                }
                Text {
                    objectName: chip.objectName + "-label"
                    text: chip.label
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 12
                    color: Theme.onSurfaceVariant
                }
            }
        }
    }
}
