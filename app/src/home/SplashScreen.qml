// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects as GE
import Quorla

/** The forest-green screen with the bobbing owl while the application starts. */
Rectangle {
    id: root

    readonly property real b: Math.min(0.56 * Math.min(width, height), 0.26 * height, 260)
    readonly property real bottomSpace: height >= 640 ? 48 : 24
    // What the two flexible spaces share, five parts above the owl and six below the tagline.
    readonly property real free: Math.max(0, height - (1.19 * b + wordmark.height + 14 + tagline.height
                                                      + 8 + 14 + caption.height + bottomSpace))
    readonly property bool calm: Theme.calm()
    property real loop: calm ? 1 : 0

    color: "#1F4D41"

    NumberAnimation on loop {
        running: !root.calm
        from: 0
        to: 1
        duration: 2400
        loops: Animation.Infinite
    }

    function easeInOut(x) {
        return x < 0.5 ? 4 * x * x * x : 1 - Math.pow(-2 * x + 2, 3) / 2
    }
    readonly property real bob: easeInOut(loop < 0.5 ? 2 * loop : 2 - 2 * loop)

    Rings {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item { Layout.preferredHeight: root.free * 5 / 11 }

        Item {
            objectName: "splash-owl"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.b
            Layout.preferredHeight: root.b
            Accessible.role: Accessible.Graphic
            Accessible.name: "Quorla owl"

            ClayShadow {
                anchors.fill: tile
                radius: tile.radius
                shadowColor: "#47000000"
                offsetY: 24
                blur: 48
            }
            Rectangle {
                id: tile
                width: root.b
                height: root.b
                y: -8 * root.bob
                radius: 0.3 * root.b
                color: Theme.mint
                // The picture is cut to the tile's rounded corners.
                layer.enabled: true
                layer.effect: GE.OpacityMask {
                    maskSource: Rectangle {
                        width: tile.width
                        height: tile.height
                        radius: tile.radius
                    }
                }
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 1.3
                    height: parent.height * 1.3
                    source: "qrc:/assets/brand/owl-icon.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
            }
        }

        Item { Layout.preferredHeight: 0.19 * root.b }

        Text {
            id: wordmark
            objectName: "splash-wordmark"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.StyledText
            text: "Quor<font color=\"#F2A33A\">la</font>"
            font.family: Theme.displayFont
            font.weight: Font.Bold
            font.pixelSize: Math.max(40, Math.min(56, 0.22 * root.b))
            font.letterSpacing: -0.5
            lineHeight: 1.0
            color: Theme.cream
            Accessible.role: Accessible.Heading
            Accessible.name: "Quorla"
        }

        Item { Layout.preferredHeight: 14 }

        Text {
            id: tagline
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            text: "Big thinking for little minds"
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 17
            color: "#BFE3D6"
        }

        Item { Layout.preferredHeight: root.free * 6 / 11 }

        Rectangle {
            objectName: "splash-loading"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 132
            Layout.preferredHeight: 8
            radius: 8
            color: Theme.alpha(Theme.cream, 0.14)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Loading"
            Rectangle {
                height: parent.height
                radius: 8
                width: parent.width * (0.08 + 0.92 * root.easeInOut(root.loop))
                color: Theme.gold
            }
        }

        Item { Layout.preferredHeight: 14 }

        Text {
            id: caption
            Layout.alignment: Qt.AlignHCenter
            text: "GIFTED & TALENTED TEST PRACTICE"
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 13
            font.letterSpacing: 1.6
            color: "#BFE3D6"
        }

        Item { Layout.preferredHeight: root.bottomSpace }
    }
}
