// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * The bookmark in a question's title bar: saves the question for later or removes it again.
 * `message` carries the snack-bar text the screen shows for two seconds, replacing any other.
 */
IconAction {
    id: root

    property string itemId: ""
    property bool saved: false

    /** How long the screen shows the button's message. */
    readonly property int messageMs: 2000

    signal message(string text)

    function refresh() {
        saved = AppState.isSaved(root.itemId)
    }

    objectName: "save-question"
    implicitWidth: 52
    implicitHeight: 52
    glyph: saved ? "bookmark" : "bookmark_border"
    tint: saved ? "#F2B33A" : Theme.onSurface
    glyphSize: 30
    readonly property string label: saved ? "Saved for later (tap to remove)" : "Save for later"
    Accessible.name: label
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: label

    onItemIdChanged: refresh()
    Component.onCompleted: refresh()
    Connections {
        target: AppState
        function onChanged() {
            root.refresh()
        }
    }
    onClicked: root.message(SavedQuestions.toggle(root.itemId))
}
