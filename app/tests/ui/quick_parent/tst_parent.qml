// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

// The cases run over a page of their own: a test case is an invisible item, and what it holds
// would never count as shown.
Item {
    id: page
    width: 1400
    height: 1000

TestCase {
    id: tc
    name: "ParentHub"
    when: windowShown

    Component {
        id: appComponent
        QuorlaApp {}
    }

    function init() {
        Fixture.reset()
    }

    function start(w, h) {
        const app = createTemporaryObject(appComponent, page, { width: w || 800, height: h || 1000 })
        verify(app)
        return app
    }

    // Searches the whole window, popups included, for a shown item with this key.
    function find(item, key) {
        if (!item)
            return null
        if (item.objectName === key && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], key)
            if (found)
                return found
        }
        return null
    }
    function shown(key) {
        return find(page.Window.window.contentItem, key)
    }
    function waitShown(key) {
        tryVerify(() => shown(key) !== null, 3000, key + " is shown")
        return shown(key)
    }
    function waitGone(key) {
        tryVerify(() => shown(key) === null, 3000, key + " is gone")
    }
    // Brings a row of the hub into view first: the page scrolls.
    function reveal(item) {
        const scroller = shown("parent-scroller")
        if (!scroller || !item)
            return
        const y = item.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(y - 40, scroller.contentHeight - scroller.height))
        wait(0)
    }
    function click(key) {
        const item = waitShown(key)
        const pages = shown("pages")
        if (pages)
            tryCompare(pages, "busy", false)
        reveal(item)
        mouseClick(item)
        return item
    }
    function passGate() {
        const question = waitShown("gate-question").text
        const m = question.match(/^What is (\d+) × (\d+)\?$/)
        verify(m, question)
        const field = waitShown("gate-answer")
        mouseClick(field)
        field.forceActiveFocus()
        for (const ch of String(Number(m[1]) * Number(m[2])))
            keyClick(ch)
        click("gate-ok")
        waitGone("gate-answer")
    }
    /** From the picker, through the gate, to the hub. */
    function openHub(w, h) {
        const app = start(w, h)
        click("parent-button")
        passGate()
        waitShown("parent")
        tryCompare(shown("pages"), "busy", false)
        return app
    }
    function snackText() {
        const bar = shown("snack-bar")
        return bar && bar.shown ? shown("snack-text").text : ""
    }

    function waitSnack(text) {
        tryVerify(() => snackText() === text, 3000, "the message: " + text)
    }

    function test_gateStandsBeforeTheHub() {
        Fixture.addChild("Ada", 0)
        start()
        click("parent-button")
        click("gate-cancel")
        waitGone("gate-answer")
        verify(!shown("parent"))
        click("parent-button")
        passGate()
        compare(waitShown("title").text, "For parents")
        verify(shown("add-child"))
    }

    // A child's answers in the pack of their test and grade show in the hub's row for the child.
    function test_aChildsRowShowsTheirAnswers() {
        const id = Fixture.addChild("Ada", 3)
        openHub()
        const row = waitShown("dashboard-" + id)
        const subtitle = find(row, "summary-subtitle")
        verify(subtitle)
        // Each fact is kept whole with no-break spaces; the facts themselves are what counts here.
        const expected = "Grade 1 · CogAT® · 3 answered · 100% right · 1 day this week"
        tryVerify(() => subtitle.text.replace(/\u00a0/g, " ") === expected, 5000, subtitle.text)
    }

    function test_exportCancelledShowsNothingAndSavedSaysSo() {
        Fixture.addChild("Ada", 3)
        openHub()
        Fixture.answerFileDialog("")
        click("export-progress")
        tryVerify(() => Fixture.dialogsShown() === 1)
        wait(300)
        compare(snackText(), "", "a cancelled save says nothing")
        compare(Fixture.suggestedName(), "quorla-progress-2026-03-10.json")

        const file = Fixture.path("backup.json")
        Fixture.answerFileDialog(file)
        click("export-progress")
        waitSnack("Progress exported.")
        const saved = JSON.parse(Fixture.readText(file))
        compare(saved.kind, "quorla-progress")
        compare(saved.children.length, 1)
        compare(saved.attempts.length, 3)

        // A folder that cannot be written to fails with the message, and nothing else.
        Fixture.answerFileDialog(Fixture.path("no/such/folder/backup.json"))
        click("export-progress")
        waitSnack("Couldn't export the file. Please try again.")
    }

    function test_importBringsBackEveryAnswer() {
        const id = Fixture.addChild("Ada", 3)
        openHub()
        const file = Fixture.path("round-trip.json")
        Fixture.answerFileDialog(file)
        click("export-progress")
        waitSnack("Progress exported.")

        // Into the same household: the child is updated, nothing is added.
        click("import-progress")
        waitSnack("Imported 0 new children, 1 updated child, 0 new answers and 0 practice tests.")

        // Into an emptied household: everything comes back.
        Fixture.reset()
        Fixture.answerFileDialog(file)
        compare(Fixture.storedChildren(), 0)
        click("import-progress")
        waitSnack("Imported 1 new child, 0 updated children, 3 new answers and 0 practice tests.")
        compare(Fixture.storedAnswers(id), 3)
        waitShown("edit-" + id)

        // A file of another kind changes nothing and says why.
        Fixture.answerFileDialog(Fixture.writeText("notes.json", "[1, 2, 3]"))
        click("import-progress")
        waitSnack("This file isn't a Quorla progress file.")
        compare(Fixture.storedChildren(), 1)
        // No file chosen: nothing at all.
        Fixture.answerFileDialog("")
        shown("snack-bar").shown = false
        click("import-progress")
        wait(300)
        compare(snackText(), "")
    }

    function test_deleteAllAsksThenReturnsToTheIntroduction() {
        const id = Fixture.addChild("Ada", 2)
        openHub()
        click("delete-all")
        compare(waitShown("confirm-title").text, "Delete all data on this device?")
        click("confirm-cancel")
        waitGone("confirm-title")
        compare(Fixture.storedChildren(), 1)
        verify(shown("parent"))

        click("delete-all")
        click("confirm-delete-all")
        waitShown("intro")
        waitGone("parent")
        compare(Fixture.storedChildren(), 0)
        compare(Fixture.storedAnswers(id), 0)
        compare(Household.count, 0)
    }

    function test_settingsWriteThrough() {
        Fixture.addChild("Ada", 0)
        openHub()
        verify(!shown("reminder"), "no reminder tile where reminders are not available")
        compare(shown("section-settings").subtitle, "Reading aloud, pictures and appearance")

        // Speaking speed: one step up is faster, two down from there slower.
        const slider = waitShown("rate-slider")
        compare(shown("rate-label").text, "Normal")
        reveal(slider)
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        tryCompare(AppState, "rate", 0.5)
        compare(shown("rate-label").text, "Faster")
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        compare(Math.round(AppState.rate * 100), 40)
        compare(shown("rate-label").text, "Slower")
        compare(Fixture.storedSetting("rate"), "0.4")

        // Read aloud off: auto-play and the speed stay as they were, but cannot be changed.
        click("read-aloud")
        tryCompare(AppState, "readAloudOn", false)
        compare(Fixture.storedSetting("readAloud"), "false")
        verify(!shown("auto-play").enabled)
        verify(shown("auto-play").checked)
        verify(!slider.enabled)
        click("read-aloud")
        tryCompare(AppState, "readAloudOn", true)
        click("auto-play")
        tryCompare(AppState, "autoPlayOn", false)

        click("pictures-testDay")
        compare(Fixture.storedSetting("pictures"), "\"testDay\"")
        click("appearance-dark")
        tryCompare(Theme, "dark", true)
        compare(Fixture.storedSetting("appearance"), "\"dark\"")
        click("palette-berry")
        compare(Fixture.storedSetting("palette"), "\"berry\"")
        click("appearance-light")
        tryCompare(Theme, "dark", false)
    }

    function test_columnsFollowTheWidth() {
        Fixture.addChild("Ada", 0)
        const app = openHub(1300, 900)
        const left = waitShown("parent-left")
        verify(findChild(left, "section-children"))
        verify(findChild(left, "section-backup"), "backup stands under the children on the left")
        verify(!findChild(left, "section-settings"))
        verify(findChild(shown("parent-right"), "section-about"))
        app.width = 800
        const column = waitShown("parent-column")
        verify(!shown("parent-right"))
        waitForItemPolished(column)
        wait(50)
        const order = ["section-children", "section-settings", "section-packs", "section-backup",
                       "section-feedback", "section-about"]
        let y = -1
        for (const key of order) {
            const section = findChild(column, key)
            verify(section, key)
            const top = section.mapToItem(column, 0, 0).y
            verify(top > y, key + " follows the one before")
            y = top
        }
        compare(shown("packs-note").text.indexOf("1 test level on this device."), 0)
        verify(findChild(column, "offline-card"), "the offline card stands in the practice sets")
    }

    function test_printPracticeOpensItsPage() {
        const id = Fixture.addChild("Ada", 0)
        start()
        // Without a child practising there is nothing to print.
        click("parent-button")
        passGate()
        waitShown("parent")
        verify(!shown("print-practice"))
        click("parent-back")
        waitGone("parent")

        Fixture.choose(id)
        waitShown("home")
        click("parent-button")
        passGate()
        compare(waitShown("print-practice").title, "Print practice")
        click("print-practice")
        compare(waitShown("print-heading").text, "Ada · CogAT Level 7")
        verify(/^\d+ questions, all new to Ada\.$/.test(shown("print-note").text), shown("print-note").text)
        verify(shown("print-count-20").selected, "twenty questions at first")
        click("print-count-10")
        tryVerify(() => shown("print-count-10").selected)
        verify(!shown("print-count-20").selected)
        verify(shown("print-paper-letter").selected, "a US pack prints on Letter")
        click("print-paper-a4")
        tryVerify(() => shown("print-paper-a4").selected)
        verify(shown("print-save").enabled)
        verify(!shown("print-status"), "nothing saved yet")
    }

    function test_helpAtHomeExpands() {
        const id = Fixture.addChild("Ada", 0)
        start()
        // Without a child practising there is no pack and no row.
        click("parent-button")
        passGate()
        waitShown("parent")
        verify(!shown("help-at-home"))
        click("parent-back")
        waitGone("parent")

        Fixture.choose(id)
        waitShown("home")
        click("parent-button")
        passGate()
        const row = waitShown("help-at-home")
        compare(row.subtitle, "What each CogAT Level 7 section measures, and activities to try")
        click("help-at-home")
        compare(waitShown("help-heading").text, "CogAT Level 7 · Grade 1")
        const card = waitShown("help-picture_analogies")
        verify(!shown("help-body-picture_analogies"), "collapsed at first")
        click("help-toggle-picture_analogies")
        const body = waitShown("help-body-picture_analogies")
        const texts = []
        for (let i = 0; i < body.children.length; ++i) {
            if (body.children[i].visible && body.children[i].text !== undefined)
                texts.push(body.children[i].text)
        }
        compare(texts[0], "How the owl explains it")
        verify(texts[1].startsWith("1. "), texts[1])
        verify(texts[2].startsWith("2. "), texts[2])
        verify(texts[3].startsWith("3. "), texts[3])
        compare(texts[4], "Try at home")
        verify(texts[5].startsWith("Play \"goes with\""), texts[5])
        // A section nobody describes still opens, to nothing, and closes.
        click("help-toggle-mystery_section")
        const empty = waitShown("help-body-mystery_section")
        compare(empty.implicitHeight, 0)
        click("help-toggle-mystery_section")
        waitGone("help-body-mystery_section")
        click("help-back")
        waitShown("parent")
    }

    function test_suggestionsAndSharing() {
        Fixture.addChild("Ada", 0)
        openHub()
        click("suggest")
        waitShown("suggestions")
        click("suggest-practice")
        tryVerify(() => Fixture.opened().length === 1)
        verify(Fixture.opened()[0].startsWith("mailto:hello@quorla.app?subject=Quorla%3A%20Practice%20request&body="),
               Fixture.opened()[0])
        Fixture.refuseMail()
        click("suggest-problem")
        waitSnack("No email app found. We copied hello@quorla.app: paste it into your email.")
        compare(Fixture.clipboard(), "hello@quorla.app")
        click("suggestions-back")
        waitShown("parent")

        click("share-friend")
        compare(waitShown("share-link").text, "https://quorla.app/?src=share")
        click("copy-share-link")
        waitGone("share-dialog")
        waitSnack("Copied. Paste it into a message.")
        verify(Fixture.clipboard().endsWith("Have a look: https://quorla.app/?src=share"))
        verify(!shown("rate-app"), "no rating row outside the store edition")
    }

    function test_versionTileChecks() {
        Fixture.addChild("Ada", 0)
        openHub()
        const tile = waitShown("app-version")
        compare(tile.enabled, true)
        click("app-version")
        waitSnack("You have the latest version. Updates come from https://quorla.app.")
        click("licences")
        waitShown("licences-page")
        click("licences-back")
        waitShown("parent")
    }

    // The news of a new version stays until it is answered, also after the grown-up has left the
    // hub; its button must still download then.
    function test_updateFromTheMessageAfterLeavingTheHub() {
        Fixture.addChild("Ada", 0)
        Fixture.offerUpdate(true)
        openHub()
        click("app-version")
        waitSnack("A new version is ready.")
        click("parent-back")
        waitGone("parent")
        compare(snackText(), "A new version is ready.")
        click("snack-action")
        tryVerify(() => Fixture.updateDownloads() === 1, 3000, "the new version downloads")
    }
}
}
