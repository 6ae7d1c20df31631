// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** "Suggest a feature": a topic opens the grown-up's own e-mail program with a message to us. */
StackPage {
    id: root

    signal closeRequested()
    signal message(string text, string action)

    Keys.onEscapePressed: root.closeRequested()

    ParentHub {
        id: hub
        onMessage: (text, action) => root.message(text, action)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "Suggest a feature"
            backKey: "suggestions-back"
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

            ColumnLayout {
                id: list
                width: Math.min(scroller.width - 32, 640)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 14

                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 110
                    Layout.preferredWidth: 110 * (implicitWidth > 0 ? implicitWidth / Math.max(1, implicitHeight) : 1)
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/assets/brand/owl-mascot.png"
                    sourceSize.height: 220
                    Accessible.name: "Quorla owl"
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "What would make Quorla better for your family?"
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 26
                    color: Theme.onSurface
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "We read every message, and parents' ideas decide what we build next. Choose a topic: your email app opens with a message to us, ready for you to write."
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 15
                    color: Theme.onSurfaceVariant
                }
                Repeater {
                    model: hub.suggestionKinds
                    delegate: ItemDelegate {
                        id: topic
                        required property var modelData
                        objectName: "suggest-" + modelData.name
                        Layout.fillWidth: true
                        padding: 16
                        Accessible.name: modelData.label
                        onClicked: hub.writeSuggestion(modelData.name)
                        background: Rectangle {
                            radius: 20
                            color: topic.hovered ? Theme.shade(Theme.surfaceLowest, Theme.dark ? 0.04 : -0.02) : Theme.surfaceLowest
                            border.width: Theme.dark ? 1 : 0
                            border.color: Theme.outlineVariant
                        }
                        contentItem: RowLayout {
                            spacing: 14
                            Text {
                                text: topic.modelData.icon
                                font.family: Theme.iconFont
                                font.pixelSize: 26
                                color: Theme.primary
                            }
                            Text {
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                text: topic.modelData.label
                                font.family: Theme.bodyFont
                                font.weight: Font.Bold
                                font.pixelSize: 16
                                color: Theme.onSurface
                            }
                            Text {
                                text: "mail_outline"
                                font.family: Theme.iconFont
                                font.pixelSize: 22
                                color: Theme.onSurfaceVariant
                            }
                        }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Your message is sent from your own email, to " + hub.supportAddress + ". The app itself sends nothing. We use your address only to reply, as our privacy policy says."
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }
            }
        }
    }
}
