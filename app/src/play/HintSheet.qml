// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * The hint of a kind of question in a sheet from the bottom, read aloud as it opens. Kinds
 * without a lesson show nothing. The voice stops when the sheet closes.
 */
Drawer {
    id: root

    property string hint: ""

    /** Shows the hint of the subtest's lesson; false when it has none. */
    function open(subtest) {
        const text = Lessons.hint(subtest)
        if (text === "")
            return false
        hint = text
        Speech.autoSay(text)
        visible = true
        return true
    }

    objectName: "hint-sheet"
    edge: Qt.BottomEdge
    width: parent ? parent.width : 400
    height: Math.min(content.implicitHeight + 72, parent ? 0.6 * parent.height : 400)
    modal: true
    dim: true
    onClosed: Speech.stop()

    background: Rectangle {
        color: Theme.surfaceLowest
        radius: 28
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 36
            height: 4
            radius: 2
            color: Theme.outlineVariant
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 24
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 16
        // Room for the owl's bounce and shadow inside the clipped area.
        topMargin: 8
        bottomMargin: 8
        contentWidth: width
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        RowLayout {
            id: content
            width: Math.min(parent.width, Responsive.readingWidth(root.width))
            x: (parent.width - width) / 2
            spacing: 12
            ListenButton {
                Layout.alignment: Qt.AlignVCenter
                text: root.hint
                label: "Listen to the hint"
            }
            ReadAlongText {
                objectName: "hint-text"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.hint
                font.family: Theme.displayFont
                font.weight: Font.Medium
                font.pixelSize: 22
                color: Theme.onSurface
            }
        }
    }
}
