// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * Asks, now and then, for a rating in the store the application came from, once the page it
 * stands on has been drawn; only where the store has a rating page and when the prompt is due.
 */
Item {
    id: root

    ParentHub { id: hub }

    function maybeAsk() {
        if (hub.ratingDue())
            dialog.open()
    }

    Component.onCompleted: Qt.callLater(root.maybeAsk)

    DialogFrame {
        id: dialog
        objectName: "rate-dialog"
        preferredWidth: 480
        // Closing it any other way answers nothing.
        function answer(value) {
            close()
            hub.ratingAnswered(value)
        }
        contentItem: ColumnLayout {
            spacing: 12
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 72
                Layout.preferredWidth: 72
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/brand/owl-mascot.png"
                sourceSize.height: 144
                Accessible.name: "Quorla owl"
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "A small favour"
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 24
                color: Theme.onSurface
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "A rating on Google Play helps other parents find Quorla. It takes a minute, and it helps us keep making practice for your child."
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 15
                color: Theme.onSurfaceVariant
            }
            Flow {
                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: 8
                KeyButton {
                    objectName: "rate-now"
                    text: "Rate on Google Play"
                    onClicked: dialog.answer("rate")
                }
                TextAction {
                    objectName: "rate-later"
                    text: "Not now"
                    onClicked: dialog.answer("later")
                }
                TextAction {
                    objectName: "rate-never"
                    text: "Don't ask again"
                    onClicked: dialog.answer("never")
                }
            }
        }
    }
}
