// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * "For parents": the grown-ups' hub behind the gate. One scrolling page of titled section cards,
 * in one column or, on a wide window, two; every row reads the application state and the hub.
 */
StackPage {
    id: root

    signal editRequested(string childId)
    signal reportRequested(string childId)
    signal closeRequested()
    signal helpRequested()
    signal printRequested()
    signal suggestionsRequested()
    signal licencesRequested()
    /** The household is gone; the page stack returns to the first screen. */
    signal deletedAll()
    /** A short message for the grown-up; `action` names a button that keeps it shown ("Update" downloads the new version). */
    signal message(string text, string action)

    Keys.onEscapePressed: root.closeRequested()

    readonly property bool wide: Responsive.wide(width)
    /** Set when the page was opened by the lock of the picker or the home, where the rating prompt may show. */
    property bool askForRating: false

    /** A child's full report; it comes with the reports. */
    function openReport(childId) { root.reportRequested(childId) }
    function _export() { hub.exportProgress() }
    function _import() { hub.importProgress() }
    function _deleteAll() { deleteConfirm.ask() }

    Loader {
        active: root.askForRating
        sourceComponent: Component { RatingAsk {} }
    }

    ParentHub {
        id: hub
        onMessage: (text, action) => root.message(text, action)
        onDeleted: root.deletedAll()
    }

    ConfirmDialog {
        id: deleteConfirm
        title: "Delete all data on this device?"
        text: "This removes every child profile and all practice history from this device. It can't be undone."
        confirmText: "Delete everything"
        confirmKey: "confirm-delete-all"
        onAnswered: yes => { if (yes) hub.deleteAll() }
    }
    ShareDialog {
        id: shareDialog
        link: hub.shareLink
        onEmail: hub.emailShare()
        onCopy: hub.copyShare()
    }
    TimePickerDialog {
        id: timePicker
        onPicked: minutes => hub.setReminder(minutes)
    }

    // --- Building blocks ----------------------------------------------------------------------

    /** A titled section card: a clay tile, the title and subtitle, a divider, then its rows. */
    component Section: Rectangle {
        id: section
        property string glyph
        property string title
        property string subtitle
        default property alias rows: body.data

        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 32
        radius: 24
        color: Theme.surfaceLowest
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.outlineVariant

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                spacing: 14
                ClayTile {
                    size: 42
                    icon: section.glyph
                    colour: Theme.dark ? "#2F6F5E" : Theme.primary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: section.title
                        font.family: Theme.displayFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 21
                        color: Theme.onSurface
                    }
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: section.subtitle
                        font.family: Theme.bodyFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 14
                        color: Theme.onSurfaceVariant
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.outlineVariant
            }
            ColumnLayout {
                id: body
                Layout.fillWidth: true
                spacing: 2
            }
        }
    }

    /** A small bold heading in the primary colour between groups of rows. */
    component SubHeading: Text {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.leftMargin: 8
        font.family: Theme.bodyFont
        font.weight: Font.ExtraBold
        font.pixelSize: 14
        color: Theme.primary
    }

    /** Small muted text under a group of rows. */
    component Note: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        wrapMode: Text.WordWrap
        font.family: Theme.bodyFont
        font.weight: Font.DemiBold
        font.pixelSize: 13
        color: Theme.onSurfaceVariant
    }

    /** A leading icon, a bold title and a muted subtitle: the left part of every row. */
    component RowText: RowLayout {
        id: rowText
        property string glyph
        property string title
        property string subtitle
        property color tint: Theme.primary
        property color titleColour: Theme.onSurface
        spacing: 14
        Text {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            visible: rowText.glyph !== ""
            text: rowText.glyph
            font.family: Theme.iconFont
            font.pixelSize: 24
            color: rowText.tint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: rowText.title
                font.family: Theme.bodyFont
                font.weight: Font.DemiBold
                font.pixelSize: 16
                color: rowText.titleColour
            }
            Text {
                Layout.fillWidth: true
                visible: text !== ""
                wrapMode: Text.WordWrap
                text: rowText.subtitle
                font.family: Theme.bodyFont
                font.weight: Font.Medium
                font.pixelSize: 14
                color: Theme.onSurfaceVariant
            }
        }
    }

    /** One tappable row; the trailing part says what a tap does. */
    component ActionRow: ItemDelegate {
        id: actionRow
        property string glyph
        property string title
        property string subtitle
        property string buttonLabel
        property bool destructive: false
        property bool external: false
        property var run: null

        Layout.fillWidth: true
        hoverEnabled: run !== null
        enabled: run !== null
        padding: 10
        onClicked: if (run) run()
        Accessible.name: title
        background: Rectangle {
            radius: 14
            color: actionRow.hovered ? Theme.alpha(Theme.primary, Theme.dark ? 0.12 : 0.06) : "transparent"
        }
        contentItem: RowLayout {
            spacing: 10
            RowText {
                Layout.fillWidth: true
                glyph: actionRow.glyph
                title: actionRow.title
                subtitle: actionRow.subtitle
                tint: actionRow.destructive ? Theme.error : Theme.primary
                titleColour: actionRow.destructive ? Theme.error : Theme.onSurface
            }
            KeyButton {
                visible: actionRow.buttonLabel !== "" && actionRow.run !== null
                tonal: true
                text: actionRow.buttonLabel
                onClicked: actionRow.run()
            }
            Text {
                visible: actionRow.buttonLabel === "" && actionRow.run !== null
                text: actionRow.external ? "open_in_new" : "chevron_right"
                font.family: Theme.iconFont
                font.pixelSize: actionRow.external ? 20 : 24
                color: Theme.onSurfaceVariant
            }
        }
    }

    /** A setting that is on or off; the switch carries the row's key. */
    component SwitchRow: ItemDelegate {
        id: switchRow
        property string glyph
        property string title
        property string subtitle
        property string key
        property bool isOn: false
        signal toggledTo(bool value)

        Layout.fillWidth: true
        padding: 10
        onClicked: toggledTo(!isOn)
        background: Rectangle {
            radius: 14
            color: switchRow.hovered && switchRow.enabled ? Theme.alpha(Theme.primary, Theme.dark ? 0.12 : 0.06) : "transparent"
        }
        contentItem: RowLayout {
            spacing: 10
            opacity: switchRow.enabled ? 1 : 0.5
            RowText {
                Layout.fillWidth: true
                glyph: switchRow.glyph
                title: switchRow.title
                subtitle: switchRow.subtitle
            }
            Switch {
                objectName: switchRow.key
                palette.dark: Theme.primary
                palette.highlight: Theme.primary
                checked: switchRow.isOn
                enabled: switchRow.enabled
                Accessible.name: switchRow.title
                onToggled: {
                    const wanted = checked
                    checked = Qt.binding(() => switchRow.isOn)
                    switchRow.toggledTo(wanted)
                }
            }
        }
    }

    /** "Daily practice reminder": on with a time of the grown-up's choosing, or off. */
    component ReminderTile: ItemDelegate {
        id: reminderTile
        required property ParentHub controller
        signal pickTime(int minutes)
        objectName: "reminder"
        Layout.fillWidth: true
        padding: 10
        function set(wanted) {
            if (wanted)
                pickTime(reminderTile.controller.reminderMinutes)
            else
                reminderTile.controller.clearReminder()
        }
        onClicked: set(true)
        background: Rectangle {
            radius: 14
            color: reminderTile.hovered ? Theme.alpha(Theme.primary, Theme.dark ? 0.12 : 0.06) : "transparent"
        }
        contentItem: RowLayout {
            spacing: 10
            RowText {
                Layout.fillWidth: true
                glyph: "alarm"
                title: "Daily practice reminder"
                subtitle: reminderTile.controller.reminderSubtitle
            }
            Switch {
                objectName: "reminder-switch"
                palette.dark: Theme.primary
                palette.highlight: Theme.primary
                checked: reminderTile.controller.reminderOn
                Accessible.name: "Daily practice reminder"
                onToggled: {
                    const wanted = checked
                    checked = Qt.binding(() => reminderTile.controller.reminderOn)
                    reminderTile.set(wanted)
                }
            }
        }
    }

    /** The application's name and version; a tap checks for a newer one or installs it. */
    component VersionTile: ItemDelegate {
        id: versionTile
        required property ParentHub controller
        objectName: "app-version"
        Layout.fillWidth: true
        padding: 10
        enabled: !versionTile.controller.checking
        onClicked: versionTile.controller.versionTapped()
        background: Rectangle {
            radius: 14
            color: versionTile.hovered ? Theme.alpha(Theme.primary, Theme.dark ? 0.12 : 0.06) : "transparent"
        }
        contentItem: RowLayout {
            spacing: 10
            RowText {
                Layout.fillWidth: true
                glyph: "system_update"
                title: versionTile.controller.versionTitle
                subtitle: versionTile.controller.versionSubtitle
            }
            BusyIndicator {
                objectName: "version-checking"
                visible: versionTile.controller.checking
                running: versionTile.controller.checking
                implicitWidth: 24
                implicitHeight: 24
            }
            Text {
                visible: !versionTile.controller.checking
                text: "refresh"
                font.family: Theme.iconFont
                font.pixelSize: 24
                color: Theme.onSurfaceVariant
            }
        }
    }

    // --- Sections -----------------------------------------------------------------------------

    Component {
        id: childRow
        // Each child is a card of its own, so cards stand a little apart instead of a divider.
        ChildSummaryRow {
            required property var model
            required property int index
            Layout.fillWidth: true
            Layout.topMargin: index > 0 ? 4 : 0
            childId: model.childId
            onOpenReport: childId => root.openReport(childId)
            onEdit: childId => root.editRequested(childId)
        }
    }

    Component {
        id: childrenSection
        Section {
            objectName: "section-children"
            glyph: "family_restroom"
            title: "Your children"
            subtitle: "Tap a child for their full report and every tip"
            Repeater {
                // Rows that stay: new answers or a changed profile redraw a card, not rebuild it.
                model: Household.rows
                delegate: childRow
            }
            ActionRow {
                objectName: "add-child"
                glyph: "person_add_alt_1"
                title: "Add a child"
                subtitle: "A profile with their own grade, test and progress"
                run: () => root.editRequested("")
            }
            ActionRow {
                objectName: "help-at-home"
                visible: hub.helpAtHomeSubtitle !== ""
                glyph: "home"
                title: "How to help at home"
                subtitle: hub.helpAtHomeSubtitle
                run: () => root.helpRequested()
            }
            ActionRow {
                objectName: "print-practice"
                visible: AppState.hasChild && AppState.hasPack
                glyph: "print"
                title: "Print practice"
                subtitle: "A booklet of new questions to do on paper, with an answer key"
                run: () => root.printRequested()
            }
        }
    }

    Component {
        id: settingsSection
        Section {
            objectName: "section-settings"
            glyph: "tune"
            title: "Practice settings"
            subtitle: hub.practiceSubtitle
            ReminderTile {
                visible: AppState.remindersAvailable
                controller: hub
                onPickTime: minutes => timePicker.ask(minutes)
            }
            SubHeading { text: "Read aloud" }
            SwitchRow {
                key: "read-aloud"
                glyph: "record_voice_over"
                title: "Read questions and directions aloud"
                subtitle: "For children who are still learning to read."
                isOn: AppState.readAloudOn
                onToggledTo: value => AppState.readAloudOn = value
            }
            SwitchRow {
                key: "auto-play"
                glyph: "play_circle_outline"
                title: "Play automatically"
                subtitle: "Questions and \"That's right!\" play by themselves for young children. Turn off to have them tap the owl when they're ready."
                isOn: AppState.autoPlayOn
                enabled: AppState.readAloudOn
                onToggledTo: value => AppState.autoPlayOn = value
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 10
                spacing: 4
                opacity: AppState.readAloudOn ? 1 : 0.5
                RowText {
                    Layout.fillWidth: true
                    glyph: "speed"
                    title: "Speaking speed"
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 38
                    spacing: 12
                    Slider {
                        objectName: "rate-slider"
                        palette.dark: Theme.primary
                        palette.highlight: Theme.primary
                        Layout.fillWidth: true
                        from: 0.3
                        to: 0.6
                        stepSize: 0.05
                        snapMode: Slider.SnapAlways
                        value: AppState.rate
                        enabled: AppState.readAloudOn
                        Accessible.name: "Speaking speed"
                        onMoved: AppState.rate = Math.round(value * 20) / 20
                    }
                    Text {
                        objectName: "rate-label"
                        Layout.minimumWidth: 56
                        text: hub.rateLabel
                        font.family: Theme.bodyFont
                        font.weight: Font.Bold
                        font.pixelSize: 14
                        color: Theme.onSurface
                    }
                }
            }
            SubHeading { text: "Pictures" }
            Repeater {
                model: hub.pictureStyles
                delegate: ItemDelegate {
                    id: styleRow
                    required property var modelData
                    readonly property bool selected: hub.pictures === modelData.name
                    objectName: "pictures-" + modelData.name
                    Layout.fillWidth: true
                    padding: 10
                    onClicked: hub.pictures = modelData.name
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.label
                    Accessible.checked: selected
                    background: Rectangle {
                        radius: 14
                        color: styleRow.selected ? Theme.alpha(Theme.primary, Theme.dark ? 0.18 : 0.09)
                             : styleRow.hovered ? Theme.alpha(Theme.primary, Theme.dark ? 0.12 : 0.05) : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 14
                        Text {
                            Layout.alignment: Qt.AlignTop
                            text: styleRow.selected ? "radio_button_checked" : "radio_button_unchecked"
                            font.family: Theme.iconFont
                            font.pixelSize: 24
                            color: styleRow.selected ? Theme.primary : Theme.onSurfaceVariant
                        }
                        RowText {
                            Layout.fillWidth: true
                            title: styleRow.modelData.label
                            subtitle: styleRow.modelData.blurb
                        }
                    }
                }
            }
            Note { text: "Shapes and puzzles stay drawings in every style, as on the real test. Use Test-day in the weeks before the test so it looks familiar." }
            SubHeading { text: "Appearance" }
            Rectangle {
                objectName: "appearance"
                Layout.leftMargin: 8
                Layout.topMargin: 4
                implicitWidth: segments.implicitWidth + 6
                implicitHeight: 46
                radius: 23
                color: Theme.surfaceLowest
                border.width: 1
                border.color: Theme.outline
                Row {
                    id: segments
                    anchors.centerIn: parent
                    spacing: 2
                    Repeater {
                        model: [
                            { name: "light", label: "Light", glyph: "light_mode" },
                            { name: "dark", label: "Night", glyph: "dark_mode" },
                            { name: "system", label: "Device", glyph: "devices" }
                        ]
                        delegate: AbstractButton {
                            id: segment
                            required property var modelData
                            readonly property bool selected: hub.appearance === modelData.name
                            objectName: "appearance-" + modelData.name
                            implicitWidth: segmentRow.implicitWidth + 32
                            implicitHeight: 40
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: modelData.label
                            Accessible.checked: selected
                            onClicked: hub.appearance = modelData.name
                            background: Rectangle {
                                radius: 20
                                color: segment.selected ? Theme.primaryContainer
                                     : segment.hovered ? Theme.alpha(Theme.primary, 0.08) : "transparent"
                            }
                            contentItem: Item {
                                Row {
                                    id: segmentRow
                                    anchors.centerIn: parent
                                    spacing: 6
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: segment.selected ? "check" : segment.modelData.glyph
                                        font.family: Theme.iconFont
                                        font.pixelSize: 18
                                        color: segment.selected ? Theme.onPrimaryContainer : Theme.onSurface
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: segment.modelData.label
                                        font.family: Theme.bodyFont
                                        font.weight: Font.Bold
                                        font.pixelSize: 14
                                        color: segment.selected ? Theme.onPrimaryContainer : Theme.onSurface
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Note { text: "Night is dark blue and easier on the eyes in the evening. Device follows the device's own setting." }
            SubHeading { text: "Colours" }
            Flow {
                objectName: "palette"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.topMargin: 4
                spacing: 8
                Repeater {
                    model: hub.palettes
                    delegate: AbstractButton {
                        id: chip
                        required property var modelData
                        readonly property bool selected: hub.palette === modelData.name
                        objectName: "palette-" + modelData.name
                        implicitWidth: chipRow.implicitWidth + 24
                        implicitHeight: 36
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.label
                        Accessible.checked: selected
                        onClicked: hub.palette = modelData.name
                        background: Rectangle {
                            radius: 10
                            color: chip.selected ? Theme.primaryContainer
                                 : chip.hovered ? Theme.alpha(Theme.primary, 0.06) : Theme.surfaceLowest
                            border.width: chip.selected ? 0 : 1
                            border.color: Theme.outline
                        }
                        contentItem: Item {
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 8
                                Canvas {
                                    id: swatch
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 18
                                    height: 18
                                    readonly property var colours: chip.modelData.colours
                                    onColoursChanged: requestPaint()
                                    onPaint: {
                                        const ctx = getContext("2d")
                                        ctx.reset()
                                        ctx.beginPath()
                                        ctx.arc(9, 9, 9, 0, 2 * Math.PI)
                                        ctx.clip()
                                        for (let i = 0; i < 3; ++i) {
                                            ctx.fillStyle = colours[i]
                                            ctx.fillRect(i * 6, 0, 6, 18)
                                        }
                                    }
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.modelData.label
                                    font.family: Theme.bodyFont
                                    font.weight: Font.Bold
                                    font.pixelSize: 14
                                    color: chip.selected ? Theme.onPrimaryContainer : Theme.onSurface
                                }
                            }
                        }
                    }
                }
            }
            Note { text: "The colours of the home screen and buttons. Night mode keeps its own dark colours." }
        }
    }

    Component {
        id: packsSection
        Section {
            objectName: "section-packs"
            glyph: "inventory_2"
            title: "Practice sets & offline"
            subtitle: "The question sets on this device, and practice without internet"
            Note {
                objectName: "packs-note"
                text: hub.packsNote
            }
            OfflineCard {
                objectName: "offline-card"
                Layout.fillWidth: true
                Layout.topMargin: 4
            }
            Repeater {
                model: hub.installedPacks
                delegate: RowLayout {
                    id: packRow
                    required property var modelData
                    objectName: "installed-" + modelData.slug
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    spacing: 10
                    RowText {
                        Layout.fillWidth: true
                        glyph: "download_done"
                        title: packRow.modelData.title
                        subtitle: packRow.modelData.subtitle
                    }
                    IconAction {
                        objectName: "remove-" + packRow.modelData.slug
                        glyph: "delete_outline"
                        Accessible.name: "Remove this download from the device"
                        ToolTip.visible: hovered
                        ToolTip.text: "Remove this download from the device"
                        onClicked: hub.removePack(packRow.modelData.slug)
                    }
                }
            }
        }
    }

    Component {
        id: backupSection
        Section {
            objectName: "section-backup"
            glyph: "shield"
            title: "Backup & your data"
            subtitle: "Everything stays on this device: no accounts, nothing is sent to us"
            ActionRow {
                objectName: "export-progress"
                glyph: "upload_file"
                title: "Export a backup file"
                subtitle: "Every child profile and their answers, to keep safe or move to another device"
                run: () => root._export()
            }
            ActionRow {
                objectName: "import-progress"
                glyph: "download"
                title: "Import a backup file"
                subtitle: "Adds a file from another device to what's here; nothing is deleted"
                run: hub.importing ? null : () => root._import()
            }
            ColumnLayout {
                objectName: "import-status"
                visible: hub.importing
                Layout.fillWidth: true
                Layout.leftMargin: 44
                Layout.rightMargin: 16
                spacing: 6
                Text {
                    objectName: "import-status-text"
                    Layout.fillWidth: true
                    text: hub.importStatus
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 14
                    color: Theme.onSurfaceVariant
                }
                TubeBar {
                    Layout.fillWidth: true
                    thickness: 10
                    colour: Theme.primary
                    value: hub.importShare
                }
            }
            ActionRow {
                objectName: "delete-all"
                destructive: true
                glyph: "delete_forever"
                title: "Delete all data on this device"
                subtitle: "Every child profile and all practice history. This can't be undone."
                run: () => root._deleteAll()
            }
            Note {
                visible: AppState.keptSafeCopyNote !== ""
                text: AppState.keptSafeCopyNote
            }
        }
    }

    Component {
        id: feedbackSection
        Section {
            objectName: "section-feedback"
            glyph: "forum"
            title: "Help & feedback"
            subtitle: "Tell us what to improve, tell a friend, rate the app"
            ActionRow {
                objectName: "suggest"
                glyph: "lightbulb_outline"
                title: "Suggest a feature or report a problem"
                subtitle: "Ask for more practice, tell us what to build next, or what went wrong"
                run: () => root.suggestionsRequested()
            }
            ActionRow {
                objectName: "share-friend"
                glyph: "share"
                title: "Share Quorla with a friend"
                subtitle: "Send a link to another parent preparing for a gifted test"
                run: () => shareDialog.open()
            }
            ActionRow {
                objectName: "rate-app"
                visible: hub.canRate
                glyph: "star_rate"
                title: "Rate Quorla on Google Play"
                subtitle: "Helps other parents find it"
                external: true
                run: () => hub.openRatingPage()
            }
        }
    }

    Component {
        id: aboutSection
        Section {
            objectName: "section-about"
            glyph: "info_outline"
            title: "About"
            subtitle: "Version, updates and policies"
            VersionTile { controller: hub }
            ActionRow {
                objectName: "privacy-policy"
                glyph: "privacy_tip"
                title: "Privacy policy"
                subtitle: hub.privacySubtitle
                external: true
                run: () => hub.openAddress(hub.privacyAddress)
            }
            ActionRow {
                objectName: "terms-of-use"
                glyph: "description"
                title: "Terms of use"
                subtitle: hub.termsSubtitle
                external: true
                run: () => hub.openAddress(hub.termsAddress)
            }
            ActionRow {
                objectName: "licences"
                glyph: "gavel"
                title: "Licences"
                subtitle: "The fonts, icons, pictures and voice in Quorla"
                run: () => root.licencesRequested()
            }
            Note { text: "No ads and no third-party analytics; children never need an email address. Read-aloud uses computer-generated voices. Quorla is independent practice, not affiliated with or endorsed by the publishers of the CogAT®, OLSAT®, NNAT® or CCAT, and practice scores cannot predict a real test score." }
        }
    }

    // --- The page -----------------------------------------------------------------------------

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "For parents"
            backKey: "parent-back"
            onBack: root.closeRequested()
        }

        Flickable {
            id: scroller
            objectName: "parent-scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: page.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            RowLayout {
                id: page
                readonly property real available: scroller.width - 32
                width: root.wide ? Math.min(available, Responsive.pageMaxWidth(scroller.width)) : Math.min(available, 760)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 16

                ColumnLayout {
                    objectName: root.wide ? "parent-left" : "parent-column"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 16
                    Repeater {
                        model: root.wide ? [childrenSection, backupSection]
                                         : [childrenSection, settingsSection, packsSection, backupSection, feedbackSection, aboutSection]
                        delegate: Loader {
                            required property var modelData
                            Layout.fillWidth: true
                            sourceComponent: modelData
                        }
                    }
                }
                ColumnLayout {
                    objectName: "parent-right"
                    visible: root.wide
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 16
                    Repeater {
                        model: root.wide ? [settingsSection, packsSection, feedbackSection, aboutSection] : []
                        delegate: Loader {
                            required property var modelData
                            Layout.fillWidth: true
                            sourceComponent: modelData
                        }
                    }
                }
            }
        }
    }
}
