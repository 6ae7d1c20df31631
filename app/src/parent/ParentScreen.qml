// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** The grown-ups' area: the children, each opening the editor, and a way to add another. */
Rectangle {
    id: root

    signal editRequested(string childId)
    signal closeRequested()

    color: Theme.background
    Keys.onEscapePressed: root.closeRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "For parents"
            backKey: "parent-back"
            onBack: root.closeRequested()
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: list
                width: Math.min(scroller.width - 32, Responsive.readingWidth(scroller.width))
                x: (scroller.width - width) / 2
                y: 16
                spacing: 10

                Text {
                    text: "Children"
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 18
                    color: Theme.onSurface
                }
                Repeater {
                    model: Household.children
                    delegate: ItemDelegate {
                        id: row
                        required property var modelData
                        objectName: "parent-child-" + modelData.id
                        Layout.fillWidth: true
                        Accessible.name: "Edit " + modelData.nickname
                        onClicked: root.editRequested(modelData.id)
                        background: Rectangle {
                            radius: 22
                            color: row.hovered ? Theme.shade(Theme.surfaceLowest, Theme.dark ? 0.04 : -0.02) : Theme.surfaceLowest
                        }
                        contentItem: RowLayout {
                            spacing: 14
                            Avatar {
                                size: 44
                                avatar: row.modelData.avatar
                                photo: row.modelData.photo
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Text {
                                    text: row.modelData.nickname
                                    font.family: Theme.bodyFont
                                    font.weight: Font.ExtraBold
                                    font.pixelSize: 17
                                    color: Theme.onSurface
                                }
                                Text {
                                    text: Household.gradeLabel(row.modelData.grade) + " · " + Household.testName(row.modelData.test)
                                    font.family: Theme.bodyFont
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 14
                                    color: Theme.onSurfaceVariant
                                }
                            }
                            Text {
                                text: "edit"
                                font.family: Theme.iconFont
                                font.pixelSize: 22
                                color: Theme.primary
                            }
                        }
                    }
                }
                KeyButton {
                    objectName: "parent-add-child"
                    Layout.topMargin: 8
                    outlined: true
                    glyph: "person_add"
                    text: "Add a child"
                    onClicked: root.editRequested("")
                }
            }
        }
    }
}
