// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * The chosen child's home: greeting and streak, today's goal with what to practise next, the lists
 * to go back to and one card per section of the pack. Without a pack, why not and the download.
 */
Item {
    id: root

    /** A section card or "Next up" was pressed. */
    signal sectionRequested(string sectionKey)
    /** "My mistakes" ("mistakes") or "Saved" ("saved") was pressed. */
    signal listRequested(string kind)
    /** The lock button: the parent area, behind the gate. */
    signal parentRequested()
    /** A practice test was chosen in the chooser, by its kind's name. */
    signal testRequested(string kind)

    /** The action cards: the practice test opens the chooser, the others their list. */
    function actionPressed(kind) {
        if (kind === "test")
            chooser.open()
        else
            root.listRequested(kind)
    }

    TestChooser {
        id: chooser
        tests: controller.tests
        onChosen: kind => root.testRequested(kind)
    }

    HomeController {
        id: controller
    }

    readonly property bool wide: Responsive.wide(width)
    readonly property real padding: wide ? 32 : 20
    /** The page's own width inside the window, paddings included. */
    readonly property real pageWidth: Math.min(width, Responsive.pageMaxWidth(width))
    readonly property real contentWidth: Math.max(0, pageWidth - 2 * padding)
    readonly property real contentX: (width - pageWidth) / 2 + padding
    // The desktop has no text size setting of its own: fonts are sized in pixels, at scale 1.
    readonly property real textScale: 1

    /** Scrolls the page so that a card that took the keyboard focus is in view. */
    function reveal(item) {
        const flick = pageLoader.item
        if (!flick || !item)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 12)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height + 12)
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        sourceComponent: controller.hasPack ? page : noPack
    }

    Component {
        id: noPack
        NoPack {}
    }

    Component {
        id: page
        Flickable {
            id: flick
            objectName: "home-page"
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                width: flick.width
                // The home stands still while a child looks at it: drawn once into a texture, each
                // frame (scrolling, a fading page above it) costs one picture instead of every card,
                // shadow and glow again. A change inside draws the texture anew.
                layer.enabled: true

                UpdateBanner {
                    width: parent.width
                }

                Rectangle {
                    objectName: "draft-strip"
                    visible: controller.draft
                    width: parent.width
                    height: visible ? draftText.implicitHeight + 16 : 0
                    color: Theme.tertiaryContainer
                    Text {
                        id: draftText
                        anchors.centerIn: parent
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: controller.draftText
                        font.family: Theme.bodyFont
                        font.weight: Font.ExtraBold
                        font.pixelSize: 13
                        font.letterSpacing: 0.5
                        color: Theme.onSurface
                    }
                }

                HeroBackdrop {
                    id: hero
                    width: parent.width
                    height: heroColumn.height + 20 + 24

                    Column {
                        id: heroColumn
                        x: root.contentX
                        y: 20
                        width: root.contentWidth
                        spacing: 18

                        HomeGreeting {
                            width: parent.width
                            home: controller
                            compact: root.width < 400
                            onSwitchRequested: controller.leave()
                            onParentRequested: root.parentRequested()
                        }

                        Item {
                            id: heroRow
                            // Side by side when wide: the goal and the lists in 5 : 7, as tall as each other.
                            readonly property bool sideBySide: root.wide && controller.actions.length > 0
                            readonly property real todayWidth: sideBySide ? (width - 16) * 5 / 12 : width
                            width: parent.width
                            height: sideBySide ? Math.max(today.implicitHeight, wideActions.implicitHeight)
                                               : today.implicitHeight

                            TodayCard {
                                id: today
                                width: heroRow.todayWidth
                                height: heroRow.height
                                home: controller
                                onSectionRequested: key => root.sectionRequested(key)
                                onFocused: item => root.reveal(item)
                            }
                            HomeActionRow {
                                id: wideActions
                                visible: heroRow.sideBySide
                                x: today.width + 16
                                width: heroRow.width - x
                                height: heroRow.height
                                home: controller
                                columnSpacing: 16
                                rowSpacing: 16
                                onListRequested: kind => root.actionPressed(kind)
                                onFocused: item => root.reveal(item)
                            }
                        }
                    }
                }

                // Narrow windows: the lists below the hero.
                Item {
                    visible: !root.wide && controller.actions.length > 0
                    width: parent.width
                    height: visible ? narrowActions.implicitHeight + 18 : 0
                    HomeActionRow {
                        id: narrowActions
                        x: root.contentX
                        y: 18
                        width: root.contentWidth
                        height: implicitHeight
                        home: controller
                        columnSpacing: 10
                        rowSpacing: 10
                        onListRequested: kind => root.actionPressed(kind)
                        onFocused: item => root.reveal(item)
                    }
                }

                Item {
                    width: parent.width
                    height: headingRow.height + 24 + 14
                    Row {
                        id: headingRow
                        x: root.contentX
                        y: 24
                        width: root.contentWidth
                        spacing: 12
                        Text {
                            id: headingText
                            objectName: "home-heading"
                            anchors.baseline: packLine.baseline
                            text: controller.heading
                            font.family: Theme.displayFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 24
                            color: Theme.colors.ink
                        }
                        Text {
                            id: packLine
                            objectName: "pack-line"
                            width: Math.max(0, headingRow.width - headingText.implicitWidth - headingRow.spacing)
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: controller.packLine
                            font.family: Theme.bodyFont
                            font.weight: Font.Bold
                            font.pixelSize: 14
                            color: Theme.onSurfaceVariant
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: grid.height + 32
                    Flow {
                        id: grid
                        objectName: "section-grid"
                        // As many columns as cards of at most the largest width fill the page.
                        readonly property real largest: root.wide ? 420 : 400
                        readonly property int columns: Math.max(1, Math.ceil(width / (largest + spacing)))
                        readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
                        x: root.contentX
                        width: root.contentWidth
                        spacing: 12
                        Repeater {
                            model: controller.sections
                            delegate: SectionCard {
                                id: card
                                required property var modelData
                                section: modelData
                                colour: controller.clayColour(modelData.colour, Theme.colors, Theme.dark)
                                reader: controller.reader
                                width: grid.cardWidth
                                height: 116 * Math.max(1, Math.min(3, root.textScale))
                                onTapped: root.sectionRequested(modelData.key)
                                onActiveFocusChanged: if (activeFocus) root.reveal(card)
                            }
                        }
                    }
                }
            }
        }
    }
}
