// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/**
 * A text that lights up the word being spoken while the voice says exactly this text, and is
 * plain at all other times. It wraps at its width and takes the font, colour and alignment given.
 */
Item {
    id: root

    property string text: ""
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias lineHeight: label.lineHeight

    readonly property var voice: AppState.voice
    readonly property bool spoken: voice !== null && root.text.length > 0 && voice.saying === root.text
    /** The word being spoken, -1 while the text is not being spoken. */
    readonly property int currentWord: spoken ? ReadAlong.current(root.text, voice.progress) : -1

    objectName: "read-along"
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Text {
        id: label
        width: root.width
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.onSurface
        font.family: Theme.bodyFont
        font.pixelSize: 18
        text: ReadAlong.markup(root.text, root.currentWord, Theme.onPrimaryContainer, Theme.primaryContainer)
        Accessible.ignored: true
    }
}
