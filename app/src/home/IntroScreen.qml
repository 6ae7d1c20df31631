// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** The first screen of a household that has never been set up. */
Rectangle {
    id: root

    /** "Get started" was pressed; the grown-up's way in decides what follows. */
    signal startRequested()

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.dark ? "#0B1424" : "#1F5A4B" }
        GradientStop { position: 1; color: Theme.dark ? "#1B3050" : "#3E8F79" }
    }

    IntroController { id: controller }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 64
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 48, Responsive.readingWidth(root.width))
            x: (parent.width - width) / 2
            y: 32
            spacing: 0

            Text {
                text: "Quorla"
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 22
                font.letterSpacing: 1.2
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            Text {
                Layout.topMargin: 16
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "Big thinking for little minds"
                font.family: Theme.displayFont
                font.weight: Font.Bold
                font.pixelSize: 32
                lineHeight: 1.15
                color: "white"
            }
            Text {
                Layout.topMargin: 10
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "Friendly practice for gifted and talented tests: CogAT®, OLSAT®, NNAT® and CCAT, kindergarten to grade 8."
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 16
                color: Qt.rgba(1, 1, 1, 0.9)
            }
            OwlPodium {
                Layout.topMargin: 20
                Layout.alignment: Qt.AlignHCenter
                owlHeight: 150
                Accessible.ignored: false
                Accessible.role: Accessible.Graphic
                Accessible.name: "Quorla owl"
            }
            Repeater {
                model: [
                    { icon: "hearing", text: "Questions read aloud for children who can't read yet" },
                    { icon: "lightbulb", text: "A simple explanation after every answer" },
                    { icon: "extension", text: "Every question type on the real test" },
                    { icon: "smartphone", text: "No ads, no accounts: everything stays on this device" }
                ]
                delegate: RowLayout {
                    required property var modelData
                    required property int index
                    Layout.topMargin: index === 0 ? 29 : 5
                    Layout.bottomMargin: 5
                    Layout.fillWidth: true
                    spacing: 14
                    ClayTile {
                        Layout.alignment: Qt.AlignVCenter
                        colour: Theme.gold
                        icon: modelData.icon
                        size: 42
                    }
                    Text {
                        Layout.alignment: Qt.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        text: modelData.text
                        font.family: Theme.bodyFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 16
                        color: "white"
                    }
                }
            }
            PressKey {
                objectName: "get-started"
                Layout.topMargin: 28
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                face: "#F2B33A"
                radius: 18
                depth: 5
                glow: true
                Accessible.role: Accessible.Button
                Accessible.name: "Get started"
                onTapped: root.startRequested()
                padding: 0
                Text {
                    width: parent.width
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "Get started"
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 22
                    color: "#1A1A1A"
                }
            }
            Text {
                Layout.topMargin: 8
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "A grown-up sets up each child. It takes a minute."
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 15
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            Text {
                Layout.topMargin: 20
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: controller.termsLine
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
    }
}
