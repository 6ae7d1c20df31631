// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * "How to help at home": for every section of the current child's pack, what it measures, how the
 * owl explains it and something to try at home. It only reads.
 */
StackPage {
    id: root

    signal closeRequested()

    Keys.onEscapePressed: root.closeRequested()

    HelpAtHome { id: help }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "How to help at home"
            backKey: "help-back"
            onBack: root.closeRequested()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !help.hasPack
            Text {
                objectName: "help-no-child"
                anchors.centerIn: parent
                text: "Choose a child first."
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 17
                color: Theme.onSurfaceVariant
            }
        }

        Flickable {
            id: scroller
            objectName: "help-list"
            visible: help.hasPack
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: list
                width: Math.min(scroller.width - 32, Responsive.wide(root.width) ? 1100 : 720)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 12

                Text {
                    objectName: "help-heading"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: help.heading
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 26
                    color: Theme.onSurface
                }
                Text {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 6
                    wrapMode: Text.WordWrap
                    text: "Little and often works best: one short round a day beats a long session once a week. Praise the thinking (\"how did you know?\"), not just right answers."
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 15
                    color: Theme.onSurfaceVariant
                }
                Repeater {
                    model: help.sections
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        property bool expanded: false
                        objectName: "help-" + modelData.key
                        Layout.fillWidth: true
                        implicitHeight: cardColumn.implicitHeight
                        radius: 20
                        color: Theme.surfaceLowest
                        border.width: Theme.dark ? 1 : 0
                        border.color: Theme.outlineVariant
                        clip: true

                        ColumnLayout {
                            id: cardColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            spacing: 0
                            ItemDelegate {
                                id: header
                                objectName: "help-toggle-" + card.modelData.key
                                Layout.fillWidth: true
                                padding: 16
                                Accessible.name: card.modelData.name
                                Accessible.description: card.expanded ? "Expanded" : "Collapsed"
                                onClicked: card.expanded = !card.expanded
                                background: Rectangle {
                                    radius: 20
                                    color: header.hovered ? Theme.alpha(Theme.primary, Theme.dark ? 0.12 : 0.05) : "transparent"
                                }
                                contentItem: RowLayout {
                                    spacing: 12
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 2
                                        Text {
                                            Layout.fillWidth: true
                                            wrapMode: Text.WordWrap
                                            text: card.modelData.name
                                            font.family: Theme.bodyFont
                                            font.weight: Font.ExtraBold
                                            font.pixelSize: 17
                                            color: Theme.onSurface
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            wrapMode: Text.WordWrap
                                            text: card.modelData.measures
                                            font.family: Theme.bodyFont
                                            font.weight: Font.Medium
                                            font.pixelSize: 14
                                            color: Theme.onSurfaceVariant
                                        }
                                    }
                                    Text {
                                        text: card.expanded ? "expand_less" : "expand_more"
                                        font.family: Theme.iconFont
                                        font.pixelSize: 26
                                        color: Theme.onSurfaceVariant
                                    }
                                }
                            }
                            ColumnLayout {
                                objectName: "help-body-" + card.modelData.key
                                visible: card.expanded
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.bottomMargin: card.expanded ? 16 : 0
                                spacing: 6
                                Text {
                                    visible: card.modelData.steps.length > 0
                                    text: "How the owl explains it"
                                    font.family: Theme.bodyFont
                                    font.weight: Font.ExtraBold
                                    font.pixelSize: 14
                                    color: Theme.primary
                                }
                                Repeater {
                                    model: card.modelData.steps
                                    delegate: Text {
                                        required property string modelData
                                        Layout.fillWidth: true
                                        wrapMode: Text.WordWrap
                                        text: modelData
                                        font.family: Theme.bodyFont
                                        font.weight: Font.DemiBold
                                        font.pixelSize: 15
                                        color: Theme.onSurface
                                    }
                                }
                                Text {
                                    visible: card.modelData.activity !== ""
                                    Layout.topMargin: card.modelData.steps.length > 0 ? 8 : 0
                                    text: "Try at home"
                                    font.family: Theme.bodyFont
                                    font.weight: Font.ExtraBold
                                    font.pixelSize: 14
                                    color: Theme.primary
                                }
                                Text {
                                    objectName: "help-activity-" + card.modelData.key
                                    visible: card.modelData.activity !== ""
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    text: card.modelData.activity
                                    font.family: Theme.bodyFont
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 15
                                    color: Theme.onSurface
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
