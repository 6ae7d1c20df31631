// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Qt5Compat.GraphicalEffects as GE
import Quorla

/** The header's owl tile and word mark, read as the heading "Quorla". */
Row {
    id: root

    spacing: 10
    Accessible.role: Accessible.Heading
    Accessible.name: "Quorla"

    Rectangle {
        id: tile
        width: 40
        height: 40
        radius: 13
        color: Theme.mint
        anchors.verticalCenter: parent.verticalCenter
        layer.enabled: true
        layer.effect: GE.OpacityMask {
            maskSource: Rectangle { width: tile.width; height: tile.height; radius: tile.radius }
        }
        Image {
            anchors.centerIn: parent
            width: 52
            height: 52
            source: "qrc:/assets/brand/owl-icon.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }
    Text {
        objectName: "brand-wordmark"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        text: "Quor<font color=\"" + (Theme.dark ? "#F2A33A" : "#A35F12") + "\">la</font>"
        font.family: Theme.displayFont
        font.weight: Font.Bold
        font.pixelSize: 22
        color: Theme.colors.ink
    }
}
