// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * In place of the home while the child's pack is not on this device: why, the download when
 * there is one and its progress, the last failure in words, and the way back to the picker.
 */
Item {
    id: root

    NoPackController {
        id: missing
    }

    objectName: "no-pack"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UpdateBanner {
            Layout.fillWidth: true
        }

        Text {
            objectName: "no-pack-title"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 16
            elide: Text.ElideRight
            text: missing.nickname
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 22
            color: Theme.onSurface
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 460)
                spacing: 16

                Text {
                    objectName: "no-pack-icon"
                    Layout.alignment: Qt.AlignHCenter
                    text: missing.icon
                    font.family: Theme.iconFont
                    font.pixelSize: 48
                    color: Theme.primary
                }
                Text {
                    objectName: "no-pack-message"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: missing.message
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 17
                    color: Theme.onSurface
                }

                ColumnLayout {
                    visible: missing.state === "progress"
                    Layout.alignment: Qt.AlignHCenter
                    // A layout inside a layout fills the width unless told otherwise.
                    Layout.fillWidth: false
                    Layout.preferredWidth: 260
                    spacing: 8
                    ProgressBar {
                        id: bar
                        objectName: "pack-progress"
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        value: missing.progress
                        background: Rectangle {
                            implicitHeight: 8
                            radius: 4
                            color: Theme.alpha(Theme.primary, 0.16)
                        }
                        contentItem: Item {
                            implicitHeight: 8
                            Rectangle {
                                width: bar.visualPosition * parent.width
                                height: parent.height
                                radius: 4
                                color: Theme.primary
                            }
                        }
                    }
                    Text {
                        objectName: "pack-progress-label"
                        Layout.alignment: Qt.AlignHCenter
                        text: missing.progressLabel
                        font.family: Theme.bodyFont
                        font.weight: Font.Bold
                        font.pixelSize: 14
                        color: Theme.onSurfaceVariant
                    }
                }

                KeyButton {
                    objectName: "download-pack"
                    visible: missing.state === "download"
                    Layout.alignment: Qt.AlignHCenter
                    glyph: "download"
                    text: "Download"
                    onClicked: missing.download()
                }
                KeyButton {
                    objectName: "retry-catalogue"
                    visible: missing.state === "offline" || missing.state === "notReady"
                    Layout.alignment: Qt.AlignHCenter
                    outlined: true
                    text: "Try again"
                    onClicked: missing.retry()
                }

                Text {
                    objectName: "no-pack-error"
                    visible: missing.error.length > 0
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: missing.error
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: Theme.error
                }

                TextAction {
                    objectName: "no-pack-back"
                    Layout.alignment: Qt.AlignHCenter
                    glyph: "arrow_back"
                    text: "Back"
                    onClicked: missing.leave()
                }
            }
        }
    }
}
