// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/**
 * The folded, punched paper opened one fold at a time, the last fold first, with a caption for each
 * step; it plays once when shown and rests on the opened sheet.
 */
ColumnLayout {
    id: root

    required property foldReplaySolution solution
    required property string answer

    spacing: 0

    FoldReplayModel {
        id: replay
        solution: root.solution
        answer: root.answer
    }

    Component.onCompleted: replay.play()

    FoldPainter {
        objectName: "fold-painter"
        Layout.fillWidth: true
        Layout.preferredHeight: root.width
        solution: root.solution
        step: replay.step
        progress: replay.progress
    }
    FontMetrics {
        id: captionMetrics
        font: caption.font
    }
    Text {
        id: caption
        objectName: "fold-caption"
        Layout.fillWidth: true
        Layout.topMargin: 12
        // Room for the longest caption, so the dialog does not jump as the words change.
        Layout.preferredHeight: Math.ceil(3 * lineHeight * captionMetrics.height)
        verticalAlignment: Text.AlignTop
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: replay.caption
        font.family: Theme.bodyFont
        font.weight: Font.Bold
        font.pixelSize: 16
        lineHeight: 1.15
        color: Theme.onSurface
    }
    TextAction {
        objectName: "watch-again"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        glyph: "replay"
        text: "Watch again"
        onClicked: replay.play()
    }
}
