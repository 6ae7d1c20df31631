// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * The themed button on a raised key: filled in the primary colour, or outlined on the lowest
 * surface. Disabled buttons are flat.
 */
Button {
    id: root

    property bool outlined: false
    /** Filled in the soft primary container colour, for the second choice beside a filled button. */
    property bool tonal: false
    readonly property color base: outlined ? Theme.surfaceLowest : tonal ? Theme.primaryContainer : Theme.primary
    readonly property color edgeColour: outlined ? (Theme.dark ? Theme.shade(base, 0.08) : "#E6DFD0")
                                                 : Theme.shade(base, -0.14)
    readonly property color faceColour: hovered ? Theme.shade(base, Theme.dark ? 0.04 : 0.03) : base
    readonly property real sink: down ? 3 : 0

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(52, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 22
    rightPadding: 22
    font.family: Theme.bodyFont
    font.weight: Font.ExtraBold
    font.pixelSize: 16

    /** A Material icon name shown before the text, or none. */
    property string glyph: ""

    contentItem: Item {
        implicitWidth: label.implicitWidth + (root.glyph ? glyphText.implicitWidth + 8 : 0)
        implicitHeight: Math.max(label.implicitHeight, root.glyph ? glyphText.implicitHeight : 0)
        opacity: root.enabled ? 1 : 0.45
        transform: Translate { y: root.enabled ? root.sink : 0 }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Text {
                id: glyphText
                visible: root.glyph.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.glyph
                font.family: Theme.iconFont
                font.pixelSize: 20
                color: label.color
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root.outlined ? Theme.primary : root.tonal ? Theme.onPrimaryContainer : Theme.onPrimary
            }
        }
    }

    background: Item {
        Rectangle {
            objectName: "button-edge"
            visible: root.enabled
            y: root.down ? 1 : 4
            width: parent.width
            height: parent.height
            radius: 18
            color: root.edgeColour
        }
        Rectangle {
            objectName: "button-face"
            y: root.enabled ? root.sink : 0
            width: parent.width
            height: parent.height
            radius: 18
            color: root.enabled ? root.faceColour : Theme.alpha(Theme.onSurface, 0.12)
            gradient: root.enabled ? faceGradient : null
            border.width: root.visualFocus ? 3 : 0
            border.color: Theme.gold
            Gradient {
                id: faceGradient
                GradientStop { position: 0; color: Theme.shade(root.faceColour, 0.04) }
                GradientStop { position: 1; color: root.faceColour }
            }
        }
    }
}
