// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * Asks before something that cannot be undone. `answered` comes once per opening: true only for
 * the confirming button; "Cancel", Escape and a press outside all count as no.
 */
DialogFrame {
    id: root

    property string title
    property string text
    property string confirmText: "OK"
    property string cancelText: "Cancel"
    /** The confirming button's key, for tools and tests. */
    property string confirmKey: "confirm-ok"

    signal answered(bool yes)

    property bool _answered: false

    function ask() {
        _answered = false
        open()
    }
    function _finish(yes) {
        if (_answered)
            return
        _answered = true
        close()
        answered(yes)
    }

    preferredWidth: 440
    onClosed: _finish(false)

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            objectName: "confirm-title"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.title
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 24
            color: Theme.onSurface
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.text
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: 15
            color: Theme.onSurfaceVariant
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 12
            TextAction {
                objectName: "confirm-cancel"
                text: root.cancelText
                onClicked: root._finish(false)
            }
            KeyButton {
                objectName: root.confirmKey
                text: root.confirmText
                onClicked: root._finish(true)
            }
        }
    }
}
