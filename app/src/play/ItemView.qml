// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects as GE
import Quorla

/**
 * One question of the current pack: the question with its listen button, the stem pictures as
 * the item lays them out and the answer cards, all at one scale that fits the size given. Scrolls
 * itself when the question is taller than the space. The screen owns `chosen` and `reveal`.
 */
Flickable {
    id: root

    /** An item of the current pack. */
    property string itemId: ""
    /** The chosen choice's id; "" while unanswered. */
    property string chosen: ""
    /** Mark right and wrong once chosen and lock the cards; otherwise mark the pick only. */
    property bool reveal: false
    readonly property alias model: view

    signal choose(string choiceId)

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ItemViewModel {
        id: view
        itemId: root.itemId
        chosen: root.chosen
        reveal: root.reveal
        availableWidth: root.width
        availableHeight: root.height
        // Everything of the column that keeps its size when the pictures scale: the margins, the
        // question's words, the gaps and one row of the cards' frames and letters.
        fixedHeight: 32 + question.height + 16 + stemGap.height + cardChrome
                     + (view.choices.length > 0 && !view.choices[0].hasPicture ? 64 : 0)
        cardChrome: 12 + 4 + Math.max(letterMetrics.height, markMetrics.height) + 6
        wide: Math.min(root.Window.width, root.Window.height) >= 600
        primary: Theme.primary
    }

    FontMetrics {
        id: letterMetrics
        font.family: Theme.bodyFont
        font.weight: Font.ExtraBold
        font.pixelSize: 16
    }
    FontMetrics {
        id: markMetrics
        font.family: Theme.iconFont
        font.pixelSize: 20
    }

    // The question is read once it is on screen, not while the screen is still being built.
    Connections {
        target: root.Window.window
        enabled: view.valid
        function onFrameSwapped() {
            view.autoSayOnce()
        }
    }

    /** A pack picture at its display size: the blank "?", a photograph, or the drawing. */
    component Picture: Item {
        id: picture

        required property var cell
        property real scaleBy: 1
        property bool grey: false

        readonly property bool hasPhoto: !cell.blank && cell.photo.toString() !== ""
        readonly property bool drawn: !cell.blank && (!hasPhoto || photo.status === Image.Error)

        width: cell.width
        height: cell.height
        implicitWidth: cell.width
        implicitHeight: cell.height
        Accessible.ignored: true

        Item {
            objectName: "blank-cell"
            anchors.fill: parent
            visible: picture.cell.blank
            ClayShadow {
                anchors.fill: parent
                radius: 10
                blur: 14
                spread: 1
                covered: true
                shadowColor: Theme.alpha("#F2A33A", 0.35)
            }
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#FFF6E6"
                border.width: 2.5
                border.color: "#E4901F"
            }
            Text {
                anchors.centerIn: parent
                text: "?"
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: Math.max(1, 48 * picture.scaleBy)
                color: "#7A4106"
            }
        }

        Image {
            id: photo
            objectName: "photo"
            anchors.fill: parent
            visible: picture.hasPhoto && status !== Image.Error
            source: picture.hasPhoto ? picture.cell.photo : ""
            sourceSize.width: 2 * picture.width
            sourceSize.height: 2 * picture.height
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            smooth: true
            mipmap: true
            layer.enabled: visible
            layer.effect: GE.OpacityMask {
                maskSource: Rectangle {
                    width: photo.width
                    height: photo.height
                    radius: 8 * picture.scaleBy
                }
            }
        }

        Image {
            id: drawing
            objectName: picture.grey ? "black-and-white" : "drawing"
            anchors.fill: parent
            visible: picture.drawn && status !== Image.Error
            source: !picture.drawn ? "" : picture.grey ? picture.cell.greySource : picture.cell.source
            // Drawn for the screen's pixels, so pictures stay sharp at every scale.
            sourceSize.width: Math.ceil(picture.width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(picture.height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            smooth: true
            mipmap: true
            onStatusChanged: if (status === Image.Error) PackPictures.failed(picture.cell.where, picture.cell.source)
        }

        Rectangle {
            objectName: "broken-picture"
            anchors.fill: parent
            visible: picture.drawn && drawing.status === Image.Error
            radius: 8
            color: "#F4F1EA"
            Text {
                anchors.centerIn: parent
                text: "broken_image"
                font.family: Theme.iconFont
                font.pixelSize: Math.max(12, Math.min(parent.width, parent.height) * 0.4)
                color: "#8A8F8C"
            }
        }
    }

    /** The correct picture turning in from edge-on into the blank cell. */
    component TurnOver: Item {
        id: turn

        property real value: Theme.calm() ? 0 : 1
        default property alias content: holder.data

        objectName: "turn-over"
        implicitWidth: holder.childrenRect.width
        implicitHeight: holder.childrenRect.height
        transform: Rotation {
            origin.x: turn.width / 2
            origin.y: turn.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: turn.value * 90
        }
        Item {
            id: holder
            anchors.fill: parent
        }
        NumberAnimation on value {
            running: !Theme.calm()
            from: 1
            to: 0
            duration: 650
            easing.type: Easing.OutBack
        }
    }

    /** One stem cell: its picture, or for the blank the answer turning over once revealed. */
    component Cell: Item {
        id: cellItem

        required property var cell
        property real scaleBy: 1
        property bool grey: false
        property bool answered: false
        property var answer: null

        readonly property bool turning: cell.blank && answered

        implicitWidth: turning ? turnOver.implicitWidth : plain.width
        implicitHeight: turning ? turnOver.implicitHeight : plain.height
        width: implicitWidth
        height: implicitHeight

        Picture {
            id: plain
            visible: !cellItem.turning
            cell: cellItem.cell
            scaleBy: cellItem.scaleBy
            grey: cellItem.grey
        }
        Loader {
            id: turnOver
            active: cellItem.turning
            visible: active
            sourceComponent: TurnOver {
                Picture {
                    cell: cellItem.answer
                    scaleBy: cellItem.scaleBy
                    grey: cellItem.grey
                }
            }
        }
    }

    /** A white panel with a hard clay edge under the matrix and row layouts. */
    component StemPanel: Item {
        id: panel

        default property alias content: inner.data
        property real pad: 8

        implicitWidth: inner.childrenRect.width + 2 * pad
        implicitHeight: inner.childrenRect.height + 2 * pad

        ClayShadow {
            visible: Theme.cardShadowShown
            anchors.fill: parent
            radius: 18
            offsetY: 6
            blur: 18
            covered: true
            shadowColor: Theme.cardShadowColor
        }
        ClayShadow {
            anchors.fill: parent
            radius: 18
            offsetY: 6
            shadowColor: "#D8CFBB"
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "white"
            border.width: 2
            border.color: "#E4DFD4"
        }
        Item {
            id: inner
            x: panel.pad
            y: panel.pad
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    Column {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        visible: view.valid

        Row {
            id: question
            objectName: "question"
            width: parent.width
            spacing: 8

            ListenButton {
                id: listen
                visible: view.listenButtonShown
                anchors.verticalCenter: parent.verticalCenter
                text: view.speakableStem
                label: "Listen to the question"
            }
            Column {
                width: question.width - (listen.visible ? listen.width + question.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    visible: view.listenOnly
                    width: parent.width
                    text: "Listen to the question."
                    wrapMode: Text.Wrap
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 18
                    color: Theme.onSurface
                }
                Text {
                    objectName: "question-for-grown-ups"
                    visible: view.listenOnly
                    width: parent.width
                    text: view.stemText
                    wrapMode: Text.Wrap
                    font.family: Theme.bodyFont
                    font.pixelSize: 12
                    color: Theme.onSurfaceVariant
                }
                ReadAlongText {
                    visible: !view.listenOnly
                    width: parent.width
                    text: view.stemText
                    font.family: view.bigQuestion ? Theme.displayFont : Theme.bodyFont
                    font.weight: view.bigQuestion ? Font.Normal : Font.Bold
                    font.pixelSize: view.bigQuestion ? 26 : 19
                    color: Theme.onSurface
                }
            }
        }

        Item { width: 1; height: 16 }

        Loader {
            id: stem
            objectName: "stem-" + view.stemType
            anchors.horizontalCenter: parent.horizontalCenter
            active: view.valid && view.stemType !== "none"
            visible: active
            sourceComponent: view.stemType === "matrix2x2" ? matrixStem
                           : view.stemType === "steps" ? stepsStem
                           : view.stemType === "image" ? imageStem : rowStem
        }

        Item {
            id: stemGap
            width: 1
            height: view.stemType === "none" ? 20 : 40
        }

        Flow {
            id: cards
            objectName: "choices"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, implicitCardsWidth)
            spacing: 12

            property real implicitCardsWidth: 0

            function measure() {
                let total = 0
                for (let i = 0; i < cardRepeater.count; ++i) {
                    const card = cardRepeater.itemAt(i)
                    if (card)
                        total += card.width + (i > 0 ? spacing : 0)
                }
                implicitCardsWidth = total
            }

            Repeater {
                id: cardRepeater
                model: view.choices
                onItemAdded: cards.measure()
                onItemRemoved: cards.measure()

                PressKey {
                    id: card

                    required property var modelData
                    required property int index
                    readonly property real s: view.scale
                    readonly property bool marked: modelData.mark !== "none"

                    objectName: "choice-" + modelData.id
                    enabled: modelData.pressable
                    face: "white"
                    radius: 18
                    padding: 0
                    glow: false
                    depth: marked ? 3 : 6
                    edge: marked ? Theme.shade(modelData.markColour, -0.12) : "#D8CFBB"
                    width: frame.implicitWidth
                    height: frame.implicitHeight + shownDepth
                    onWidthChanged: cards.measure()
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.accessibleName
                    onTapped: root.choose(modelData.id)

                    Rectangle {
                        id: frame
                        implicitWidth: content.implicitWidth + 12
                        implicitHeight: content.implicitHeight + 12
                        width: parent.width
                        height: parent.height
                        radius: 18
                        color: "transparent"

                        Column {
                            id: content
                            x: 6
                            y: 6
                            spacing: 4

                            Picture {
                                visible: card.modelData.hasPicture
                                anchors.horizontalCenter: parent.horizontalCenter
                                cell: card.modelData.picture
                                scaleBy: card.s
                                grey: view.greyScale
                            }
                            Item {
                                visible: !card.modelData.hasPicture
                                implicitWidth: Math.max(120 * card.s, choiceText.implicitWidth + 20)
                                implicitHeight: Math.max(64, choiceText.implicitHeight)
                                width: implicitWidth
                                height: implicitHeight
                                Text {
                                    id: choiceText
                                    anchors.centerIn: parent
                                    text: card.modelData.text
                                    font.family: Theme.bodyFont
                                    font.weight: Font.Bold
                                    font.pixelSize: 22
                                    color: "#1B2B26"
                                }
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 4
                                Text {
                                    text: card.modelData.id
                                    font.family: Theme.bodyFont
                                    font.weight: Font.ExtraBold
                                    font.pixelSize: 16
                                    color: "#1B2B26"
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Text {
                                    objectName: "mark-" + card.modelData.mark
                                    visible: card.modelData.markIcon !== ""
                                    text: card.modelData.markIcon
                                    font.family: Theme.iconFont
                                    font.pixelSize: 20
                                    color: card.modelData.markColour
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                        // Above the picture, so a picture's own background never hides the frame.
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: "transparent"
                            border.width: card.marked ? 4 : 1.5
                            border.color: card.modelData.markColour
                        }
                    }
                }
            }
        }
    }

    Component {
        id: matrixStem
        StemPanel {
            pad: 8 * view.scale
            Grid {
                columns: 2
                spacing: 8 * view.scale
                Repeater {
                    model: view.stemCells
                    Cell {
                        required property var modelData
                        cell: modelData
                        scaleBy: view.scale
                        grey: view.greyScale
                        answered: view.hasAnswerPicture
                        answer: view.answerPicture
                    }
                }
            }
        }
    }
    Component {
        id: rowStem
        StemPanel {
            pad: 8 * view.scale
            Row {
                spacing: 8 * view.scale
                Repeater {
                    model: view.stemCells
                    Cell {
                        required property var modelData
                        anchors.verticalCenter: parent.verticalCenter
                        cell: modelData
                        scaleBy: view.scale
                        grey: view.greyScale
                        answered: view.hasAnswerPicture
                        answer: view.answerPicture
                    }
                }
            }
        }
    }
    Component {
        id: stepsStem
        Row {
            Repeater {
                model: view.stemCells
                Row {
                    id: step
                    required property var modelData
                    required property int index
                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        cell: step.modelData
                        scaleBy: view.scale
                        grey: view.greyScale
                    }
                    Text {
                        objectName: "step-arrow"
                        visible: step.index < view.stemCells.length - 1
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        rightPadding: 4
                        text: "arrow_forward"
                        font.family: Theme.iconFont
                        font.pixelSize: 24
                        color: Theme.onSurfaceVariant
                    }
                }
            }
        }
    }
    Component {
        id: imageStem
        Picture {
            cell: view.stemCells[0]
            scaleBy: view.scale
            grey: view.greyScale
        }
    }
}
