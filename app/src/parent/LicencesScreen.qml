// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** Who made the fonts, icons, pictures, voice and word lists inside Quorla, and on what terms. */
StackPage {
    id: root

    signal closeRequested()

    Keys.onEscapePressed: root.closeRequested()

    ParentHub { id: hub }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "Licences"
            backKey: "licences-back"
            onBack: root.closeRequested()
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: list
                width: Math.min(scroller.width - 32, 760)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 14
                Repeater {
                    model: hub.licences
                    delegate: Rectangle {
                        id: entry
                        required property var modelData
                        Layout.fillWidth: true
                        implicitHeight: entryColumn.implicitHeight + 32
                        radius: 20
                        color: Theme.surfaceLowest
                        ColumnLayout {
                            id: entryColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 16
                            spacing: 8
                            Text {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: entry.modelData.title
                                font.family: Theme.displayFont
                                font.weight: Font.DemiBold
                                font.pixelSize: 19
                                color: Theme.onSurface
                            }
                            Repeater {
                                model: entry.modelData.paragraphs
                                delegate: Text {
                                    required property string modelData
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    text: modelData
                                    font.family: Theme.bodyFont
                                    font.weight: Font.Medium
                                    font.pixelSize: 14
                                    color: Theme.onSurfaceVariant
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
