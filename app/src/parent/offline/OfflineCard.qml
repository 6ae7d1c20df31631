// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * "Practice on this device": a row per practice set the children need, whether it is here,
 * downloading or still to come, and one button that downloads every missing set.
 */
Rectangle {
    id: root

    OfflineCardModel {
        id: card
    }

    implicitHeight: column.implicitHeight + 32
    radius: 22
    color: Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outlineVariant

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Text {
            text: card.heading
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 18
            color: Theme.onSurface
        }

        Repeater {
            model: card.rows
            delegate: RowLayout {
                id: row
                required property var modelData
                objectName: modelData.key
                Layout.fillWidth: true
                spacing: 12
                Text {
                    objectName: "offline-icon"
                    Layout.alignment: Qt.AlignTop
                    text: row.modelData.icon
                    font.family: Theme.iconFont
                    font.pixelSize: 24
                    color: row.modelData.local ? "#2E9D5B" : Theme.onSurface
                    Accessible.name: row.modelData.local ? "On this device" : "Not downloaded"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "offline-title"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: row.modelData.title
                        font.family: Theme.bodyFont
                        font.weight: Font.Bold
                        font.pixelSize: 15
                        color: Theme.onSurface
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        TubeBar {
                            objectName: "offline-progress"
                            visible: row.modelData.downloading
                            Layout.fillWidth: true
                            thickness: 8
                            value: row.modelData.progress
                        }
                        Text {
                            objectName: "offline-subtitle"
                            Layout.fillWidth: !row.modelData.downloading
                            wrapMode: Text.WordWrap
                            text: row.modelData.subtitle
                            font.family: Theme.bodyFont
                            font.pixelSize: 13
                            color: Theme.onSurfaceVariant
                        }
                    }
                }
            }
        }

        KeyButton {
            objectName: "download-all"
            visible: card.showDownloadAll
            enabled: !card.busy
            Layout.topMargin: 4
            tonal: true
            glyph: "download"
            text: card.downloadLabel
            onClicked: card.downloadAll()
        }

        RowLayout {
            objectName: "update-on-mobile"
            visible: card.showMobileSwitch
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: card.mobileTitle
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: Theme.onSurface
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: card.mobileSubtitle
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }
            }
            Switch {
                objectName: "update-on-mobile-switch"
                checked: card.updateOnMobile
                onToggled: card.updateOnMobile = checked
                Accessible.name: card.mobileTitle
            }
        }

        Text {
            objectName: "offline-error"
            visible: card.error.length > 0
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: card.error
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: 14
            color: Theme.error
        }
    }
}
