// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * Asks before something that cannot be undone. `answered` comes once per opening: true only for
 * the confirming button; "Cancel", Escape and a press outside all count as no.
 */
Popup {
    id: root

    property string title
    property string text
    property string confirmText: "OK"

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

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 32)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: _finish(false)

    Overlay.modal: Rectangle { color: Theme.alpha("#000000", Theme.dark ? 0.55 : 0.4) }

    background: Rectangle {
        radius: 28
        color: Theme.surfaceHigh
    }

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
                text: "Cancel"
                onClicked: root._finish(false)
            }
            KeyButton {
                objectName: "confirm-ok"
                text: root.confirmText
                onClicked: root._finish(true)
            }
        }
    }
}
