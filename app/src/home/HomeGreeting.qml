// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** The hero's top row: the child's picture and name (back to the picker), the streak, the lock. */
RowLayout {
    id: root

    required property HomeController home
    /** Narrow windows take a smaller picture. */
    property bool compact: false

    signal switchRequested()
    signal parentRequested()

    spacing: 10

    AbstractButton {
        id: who
        objectName: "switch-child"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        implicitHeight: content.implicitHeight
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: root.home.hello + " Switch child"
        onClicked: root.switchRequested()

        contentItem: RowLayout {
            id: content
            spacing: 12
            Rectangle {
                // A warm orange ring around the picture.
                readonly property real inner: root.compact ? 44 : 52
                implicitWidth: inner + 6
                implicitHeight: inner + 6
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FFC069" }
                    GradientStop { position: 1; color: "#E8833A" }
                }
                Avatar {
                    anchors.centerIn: parent
                    size: parent.inner
                    avatar: root.home.avatar || "owl"
                    photo: root.home.photo
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "greeting"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.home.greeting
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 14
                    color: Theme.alpha(Theme.cream, 0.78)
                }
                Item {
                    // The chevron follows the name, which gives way (with an ellipsis) only
                    // when the row runs out of room.
                    Layout.fillWidth: true
                    implicitHeight: hello.implicitHeight
                    Text {
                        id: hello
                        objectName: "hello"
                        width: Math.min(implicitWidth, parent.width - chevron.width - 2)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: root.home.hello
                        font.family: Theme.displayFont
                        font.weight: Font.DemiBold
                        font.pixelSize: root.compact ? 22 : 26
                        color: Theme.cream
                    }
                    Text {
                        id: chevron
                        x: hello.width + 2
                        anchors.verticalCenter: hello.verticalCenter
                        text: "expand_more"
                        font.family: Theme.iconFont
                        font.pixelSize: 22
                        color: Theme.alpha(Theme.cream, 0.8)
                    }
                }
            }
        }
        background: Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 20
            color: who.down ? Qt.rgba(1, 1, 1, 0.12) : who.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
            border.width: who.visualFocus ? 3 : 0
            border.color: Theme.gold
        }
    }

    StreakPill {
        text: root.home.streakText
        tooltip: root.home.streakTooltip
    }

    RoundButton {
        id: lock
        objectName: "parent-button"
        implicitWidth: 48
        implicitHeight: 48
        radius: 16
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: "For parents"
        Accessible.name: "For parents"
        onClicked: root.parentRequested()
        contentItem: Text {
            text: "lock"
            font.family: Theme.iconFont
            font.pixelSize: 24
            color: Theme.cream
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 16
            color: lock.down ? Qt.rgba(1, 1, 1, 0.24) : lock.hovered ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(1, 1, 1, 0.12)
            border.width: lock.visualFocus ? 3 : 1
            border.color: lock.visualFocus ? Theme.gold : Qt.rgba(1, 1, 1, 0.2)
        }
    }
}
