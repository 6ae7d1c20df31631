// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** "Who's practicing?": one card per child, and the grown-ups' ways in behind the gate. */
Item {
    id: root

    /** The lock button: the parent area, behind the gate. */
    signal parentRequested()
    /** "Set up" or "Add a child": the child editor, behind the gate. */
    signal addChildRequested()

    readonly property int count: Household.count
    /** Every child with its place in the household, which picks the card's accent. */
    readonly property var cards: Household.children.map((profile, position) => ({ profile, position }))
    readonly property bool flowing: Responsive.wide(width) && count >= 2
    readonly property real contentWidth: Math.min(width - 40, Math.max(Responsive.pageMaxWidth(width), 640))

    clip: true

    // Only the lower-left part of the disc shows in the corner.
    Rectangle {
        objectName: "picker-tint"
        width: 280
        height: 280
        radius: 140
        x: root.width + 90 - width
        y: -110
        color: Theme.colors.tint(0)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UpdateBanner {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 16
            spacing: 12

            Item {
                Layout.fillWidth: true
                implicitHeight: brand.implicitHeight
                BrandMark {
                    id: brand
                    // Shrinks rather than pushing the lock button away on a narrow window.
                    scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
                    transformOrigin: Item.Left
                }
            }
            RoundButton {
                id: lock
                objectName: "parent-button"
                implicitWidth: 48
                implicitHeight: 48
                radius: 16
                ToolTip.visible: hovered
                ToolTip.text: "For parents"
                Accessible.name: "For parents"
                onClicked: root.parentRequested()
                contentItem: Text {
                    text: "lock"
                    font.family: Theme.iconFont
                    font.pixelSize: 24
                    color: Theme.colors.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 16
                    color: lock.hovered ? Theme.shade(Theme.surfaceLowest, Theme.dark ? 0.05 : -0.03) : Theme.surfaceLowest
                    border.width: lock.visualFocus ? 3 : 0
                    border.color: Theme.gold
                }
            }
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: body.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Loader {
                id: body
                width: root.contentWidth
                x: (scroller.width - width) / 2
                y: 24
                sourceComponent: root.count === 0 ? empty : children
            }
        }
    }

    Component {
        id: empty
        ColumnLayout {
            objectName: "picker-empty"
            spacing: 0
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 150
                Layout.preferredWidth: 150
                source: "qrc:/assets/brand/owl-mascot.png"
                sourceSize.width: 300
                sourceSize.height: 300
                fillMode: Image.PreserveAspectFit
                mipmap: true
                Accessible.role: Accessible.Graphic
                Accessible.name: "Quorla owl"
            }
            Text {
                Layout.topMargin: 16
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Welcome to Quorla"
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 32
                color: Theme.colors.ink
            }
            Text {
                Layout.topMargin: 8
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "A grown-up sets up a profile for each child. It takes a minute, and everything stays on this device."
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 16
                color: Theme.onSurfaceVariant
            }
            KeyButton {
                objectName: "setup"
                Layout.topMargin: 24
                Layout.alignment: Qt.AlignHCenter
                glyph: "lock"
                text: "Set up (for grown-ups)"
                onClicked: root.addChildRequested()
            }
        }
    }

    Component {
        id: children
        ColumnLayout {
            objectName: "picker-children"
            spacing: 0
            Text {
                objectName: "picker-heading"
                // Lined up with the cards: across the rows, or over the one column.
                Layout.preferredWidth: root.flowing ? parent.width : Math.min(parent.width, 640)
                Layout.alignment: Qt.AlignHCenter
                text: "Who's practicing?"
                horizontalAlignment: root.flowing ? Text.AlignHCenter : Text.AlignLeft
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 32
                color: Theme.colors.ink
            }
            Text {
                Layout.topMargin: 4
                Layout.preferredWidth: root.flowing ? parent.width : Math.min(parent.width, 640)
                Layout.alignment: Qt.AlignHCenter
                text: "Tap your picture to start."
                horizontalAlignment: root.flowing ? Text.AlignHCenter : Text.AlignLeft
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 16
                color: Theme.onSurfaceVariant
            }
            Item {
                Layout.topMargin: 20
                Layout.fillWidth: true
                implicitHeight: root.flowing ? flow.implicitHeight : column.implicitHeight

                // Wide windows: 420-wide cards in rows, each row centred, the last one too.
                Column {
                    id: flow
                    objectName: "picker-flow"
                    visible: root.flowing
                    readonly property int perRow: Math.max(1, Math.floor((parent.width + 16) / (420 + 16)))
                    width: parent.width
                    spacing: 16
                    Repeater {
                        model: root.flowing ? Math.ceil(root.count / flow.perRow) : 0
                        delegate: Row {
                            id: cardRow
                            required property int index
                            readonly property int first: index * flow.perRow
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 16
                            Repeater {
                                model: root.cards.slice(cardRow.first, cardRow.first + flow.perRow)
                                delegate: ChildCard {
                                    required property var modelData
                                    profile: modelData.profile
                                    index: modelData.position
                                    width: 420
                                }
                            }
                        }
                    }
                }
                // Otherwise one centred column.
                Column {
                    id: column
                    objectName: "picker-column"
                    visible: !root.flowing
                    width: Math.min(parent.width, 640)
                    x: (parent.width - width) / 2
                    spacing: 14
                    Repeater {
                        model: root.flowing ? [] : root.cards
                        delegate: ChildCard {
                            required property var modelData
                            profile: modelData.profile
                            index: modelData.position
                            width: column.width
                            large: root.count === 1
                        }
                    }
                }
            }
            Button {
                id: add
                objectName: "picker-add-child"
                Layout.topMargin: root.flowing ? 24 : 8
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(parent.width, 640)
                Layout.preferredHeight: 60
                text: "Add a child (grown-ups)"
                onClicked: root.addChildRequested()
                contentItem: Row {
                    spacing: 10
                    Item { width: Math.max(0, (add.availableWidth - addIcon.width - addText.width - 10) / 2); height: 1 }
                    Text {
                        id: addIcon
                        anchors.verticalCenter: parent.verticalCenter
                        text: "person_add"
                        font.family: Theme.iconFont
                        font.pixelSize: 24
                        color: Theme.colors.ink
                    }
                    Text {
                        id: addText
                        anchors.verticalCenter: parent.verticalCenter
                        text: add.text
                        font.family: Theme.bodyFont
                        font.weight: Font.ExtraBold
                        font.pixelSize: 17
                        color: Theme.colors.ink
                    }
                }
                background: Rectangle {
                    radius: 22
                    color: add.down ? Theme.alpha(Theme.colors.ink, 0.08)
                                    : add.hovered ? Theme.alpha(Theme.colors.ink, 0.04) : "transparent"
                    border.width: add.visualFocus ? 3 : 2
                    border.color: add.visualFocus ? Theme.gold : Theme.alpha(Theme.colors.ink, 0.3)
                }
            }
        }
    }
}
