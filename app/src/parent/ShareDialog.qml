// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** "Share Quorla with a friend": the link to pass on, by e-mail or copied. */
DialogFrame {
    id: root

    property string link
    signal email()
    signal copy()

    objectName: "share-dialog"
    preferredWidth: 520

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: "Share Quorla with a friend"
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 24
            color: Theme.onSurface
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: "Send this link to a friend whose child is getting ready for a gifted test:"
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: 15
            color: Theme.onSurfaceVariant
        }
        TextEdit {
            objectName: "share-link"
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            text: root.link
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 16
            color: Theme.primary
            selectionColor: Theme.primaryContainer
            selectedTextColor: Theme.onPrimaryContainer
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 8
            layoutDirection: Qt.RightToLeft
            spacing: 10
            KeyButton {
                objectName: "copy-share-link"
                glyph: "content_copy"
                text: "Copy link"
                onClicked: {
                    root.close()
                    root.copy()
                }
            }
            KeyButton {
                objectName: "email-share"
                outlined: true
                glyph: "mail_outline"
                text: "Email it"
                onClicked: root.email()
            }
            TextAction {
                objectName: "share-close"
                text: "Close"
                onClicked: root.close()
            }
        }
    }
}
