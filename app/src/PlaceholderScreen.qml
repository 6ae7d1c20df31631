// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quorla

/** The chosen child's place until the home screen is built: a greeting and a way back. */
Item {
    id: root

    required property string heading

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16
        Avatar {
            Layout.alignment: Qt.AlignHCenter
            size: 120
            avatar: Household.current.avatar || "owl"
            photo: Household.current.photo || ""
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: Household.current.nickname ? "Hi " + Household.current.nickname + "!" : root.heading
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 40
            color: Theme.colors.ink
        }
        KeyButton {
            objectName: "switch-child"
            Layout.alignment: Qt.AlignHCenter
            outlined: true
            glyph: "group"
            text: "Switch child"
            onClicked: Household.leave()
        }
    }
}
