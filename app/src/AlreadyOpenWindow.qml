// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * What a second start shows when the program already open on this household does not answer:
 * it never opens the household itself, so all it can do is say so and end.
 */
ApplicationWindow {
    id: window

    title: "Quorla Gifted Test Prep"
    width: 420
    height: 230
    minimumWidth: 320
    minimumHeight: 200
    visible: true
    color: Theme.background
    font.family: Theme.bodyFont

    // Nobody has to be there to close it: the notice ends on its own after a while.
    Timer {
        interval: 30000
        running: true
        onTriggered: window.close()
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 64
            Layout.preferredWidth: 64
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/brand/owl-mascot.png"
            sourceSize.height: 128
            Accessible.name: "Quorla owl"
        }
        Text {
            objectName: "already-open"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Quorla is already open."
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 22
            color: Theme.onSurface
        }
        KeyButton {
            objectName: "already-open-ok"
            Layout.alignment: Qt.AlignHCenter
            text: "OK"
            onClicked: window.close()
        }
    }
}
