// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** The title bar of a grown-up page: a back button, then the title. */
RowLayout {
    id: root

    property string title
    /** The back button's key, for tests and tools. */
    property string backKey: "back"
    property string titleKey: "title"

    signal back()

    Layout.fillWidth: true
    Layout.leftMargin: 8
    Layout.rightMargin: 16
    Layout.topMargin: 8
    spacing: 4

    IconAction {
        objectName: root.backKey
        glyph: "arrow_back"
        Accessible.name: "Back"
        onClicked: root.back()
    }
    Text {
        objectName: root.titleKey
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: root.title
        font.family: Theme.displayFont
        font.weight: Font.DemiBold
        font.pixelSize: 22
        color: Theme.onSurface
    }
}
