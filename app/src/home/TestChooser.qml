// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * "Choose a test": a sheet from the bottom with one card per practice test the pack offers.
 * Pressing a card closes the sheet and asks for that test.
 */
Drawer {
    id: root

    /** The cards, each {key, kind, title, subtitle}. */
    property var tests: []

    /** A test was chosen, by its kind's name. */
    signal chosen(string kind)

    objectName: "test-chooser"
    edge: Qt.BottomEdge
    width: parent ? parent.width : 400
    height: Math.min(content.implicitHeight + 56, parent ? 0.85 * parent.height : 600)
    modal: true
    dim: true
    onOpened: {
        const first = cards.itemAt(0)
        if (first)
            first.forceActiveFocus()
    }

    background: Rectangle {
        color: Theme.surfaceLowest
        radius: 28
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 36
            height: 4
            radius: 2
            color: Theme.outlineVariant
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 28
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 24
        contentWidth: width
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            width: Math.min(parent.width, Responsive.readingWidth(root.width))
            x: (parent.width - width) / 2
            spacing: 10

            Text {
                objectName: "chooser-title"
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                horizontalAlignment: Text.AlignHCenter
                text: "Choose a test"
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 24
                color: Theme.onSurface
            }

            Repeater {
                id: cards
                model: root.tests
                delegate: PressKey {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: modelData.key
                    Layout.fillWidth: true
                    implicitHeight: row.implicitHeight + 2 * padding + shownDepth
                    face: Theme.surfaceHigh
                    radius: 20
                    depth: 4
                    padding: 14
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title + ", " + modelData.subtitle
                    KeyNavigation.up: index > 0 ? cards.itemAt(index - 1) : null
                    KeyNavigation.down: cards.itemAt(index + 1)
                    onTapped: {
                        root.close()
                        root.chosen(modelData.kind)
                    }

                    RowLayout {
                        id: row
                        anchors.fill: parent
                        spacing: 14
                        Rectangle {
                            implicitWidth: 44
                            implicitHeight: 44
                            radius: 14
                            color: Theme.primaryContainer
                            Text {
                                anchors.centerIn: parent
                                text: "assignment"
                                font.family: Theme.iconFont
                                font.pixelSize: 26
                                color: Theme.onPrimaryContainer
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: card.modelData.title
                                elide: Text.ElideRight
                                font.family: Theme.bodyFont
                                font.weight: Font.ExtraBold
                                font.pixelSize: 17
                                color: Theme.onSurface
                            }
                            Text {
                                objectName: card.modelData.key + "-subtitle"
                                Layout.fillWidth: true
                                text: card.modelData.subtitle
                                wrapMode: Text.WordWrap
                                font.family: Theme.bodyFont
                                font.weight: Font.Bold
                                font.pixelSize: 14
                                color: Theme.onSurfaceVariant
                            }
                        }
                        Text {
                            text: "chevron_right"
                            font.family: Theme.iconFont
                            font.pixelSize: 28
                            color: Theme.onSurfaceVariant
                        }
                    }
                }
            }
        }
    }
}
