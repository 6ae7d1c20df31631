// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

// The cases run over a page of their own: a test case is an invisible item, and what it holds
// would never count as shown.
Item {
    id: page
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "WayIn"
    when: windowShown

    Component {
        id: appComponent
        QuorlaApp {}
    }

    function init() {
        Fixture.reset()
    }

    function start(w, h) {
        const app = createTemporaryObject(appComponent, page, { width: w || 1100, height: h || 760 })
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
    function click(key) {
        const item = waitShown(key)
        // A page that is still sliding in takes no presses.
        const pages = shown("pages")
        if (pages)
            tryCompare(pages, "busy", false)
        mouseClick(item)
        return item
    }
    function type(key, text) {
        const field = click(key)
        field.forceActiveFocus()
        for (const ch of text)
            keyClick(ch)
        return field
    }
    function gateProduct() {
        const question = waitShown("gate-question").text
        const m = question.match(/^What is (\d+) × (\d+)\?$/)
        verify(m, question)
        return Number(m[1]) * Number(m[2])
    }
    function answerGate(text) {
        type("gate-answer", text)
        click("gate-ok")
    }
    function passGate() {
        answerGate(String(gateProduct()))
        waitGone("gate-answer")
    }

    function test_introThroughGateAndEditorToPicker() {
        const app = start()
        click("get-started")
        passGate()
        waitShown("editor")
        // The introduction is marked as seen as soon as the editor opens.
        tryCompare(AppState, "introSeen", true)
        verify(Fixture.storedIntroSeen())
        compare(shown("editor-title").text, "Add a child")

        type("nickname", " mia ")
        click("save-child")
        waitGone("editor")
        const picker = waitShown("picker")
        compare(Household.count, 1)
        const child = JSON.parse(Fixture.storedChild(Household.children[0].id))
        // Trimmed, capitalised as typed, and the defaults of a new child.
        compare(child.nickname, "Mia")
        compare(child.avatar, "owl")
        compare(child.grade, "2")
        compare(child.test, "cogat")
        verify(child.photo === undefined)
        verify(child.test_date === undefined)

        const card = waitShown("profile-" + child.id)
        verify(card.large, "one child gives one large card")
        compare(findChild(card, "card-nickname").text, "Mia")
        compare(findChild(card, "card-grade").text, "Grade 2")
        compare(findChild(card, "card-test").text, "CogAT®")

        // Tapping the card makes the child current and the root shows the child's home.
        mouseClick(card)
        waitShown("home")
        compare(Household.current.id, child.id)
    }

    function test_gateErrorsAndThirdWrongAnswer() {
        start()
        click("get-started")
        const first = shown("gate-question").text
        answerGate("1")
        compare(shown("gate-error").text, "That isn't right. 2 tries left.")
        compare(shown("gate-answer").text, "")
        // Letters never reach the field; an empty answer is a wrong answer too.
        type("gate-answer", "ab")
        compare(shown("gate-answer").text, "")
        click("gate-ok")
        compare(shown("gate-error").text, "That isn't right. 1 try left.")
        answerGate("2")
        waitGone("gate-answer")
        verify(!shown("editor"))
        verify(shown("intro"))
        verify(!AppState.introSeen)
        // The next opening starts again with three tries and no error.
        click("get-started")
        verify(!shown("gate-error"))
        passGate()
        waitShown("editor")
        verify(first.length > 0)
    }

    function test_cancellingTheGateLeavesTheIntroduction() {
        start()
        click("get-started")
        click("gate-cancel")
        waitGone("gate-answer")
        verify(!AppState.introSeen)
        verify(!Fixture.storedIntroSeen())
        verify(shown("intro"))
        verify(!shown("editor"))
    }

    function test_emptyPickerSetsUpBehindTheGate() {
        AppState.markIntroSeen()
        start()
        verify(waitShown("picker-empty"))
        // Each press asks again: a cancelled gate opens nothing and lets no later press through.
        click("setup")
        click("gate-cancel")
        waitGone("gate-answer")
        verify(!shown("editor"))
        click("setup")
        passGate()
        waitShown("editor")
        compare(shown("editor-title").text, "Add a child")
    }

    function test_lockButtonAsksEveryTime() {
        Fixture.addChild("Ada", "1")
        start()
        click("parent-button")
        passGate()
        waitShown("parent")
        click("parent-back")
        waitGone("parent")
        click("parent-button")
        verify(waitShown("gate-answer"), "the gate asks again")
        click("gate-cancel")
        waitGone("gate-answer")
        verify(!shown("parent"))
    }

    function test_pickerOffersANewVersion() {
        Fixture.addChild("Ada", "1")
        start()
        waitShown("picker")
        verify(!shown("update-banner"), "no strip while there is nothing new")
        Fixture.offerUpdate()
        compare(waitShown("update-message").text, "A new version of Quorla is ready.")
        compare(shown("update-now").text, "Update")
        click("update-not-now")
        waitGone("update-banner")
    }

    function test_cameraDialogLoads() {
        const app = start()
        const camera = createTemporaryQmlObject("import Quorla; CameraDialog {}", app)
        verify(camera, "the camera dialog and its multimedia types load")
    }

    function test_editorRefusesNicknames_data() {
        return [
            { tag: "empty", typed: "", message: "Please enter a nickname" },
            { tag: "spaces", typed: "   ", message: "Please enter a nickname" },
            { tag: "e-mail", typed: "mia@example.org", message: "Just a nickname, please (no emails or numbers)" },
            { tag: "year", typed: "Mia2019", message: "Just a nickname, please (no emails or numbers)" },
        ]
    }
    function test_editorRefusesNicknames(data) {
        Fixture.addChild("Ada", "1")
        start()
        click("parent-button")
        passGate()
        click("add-child")
        waitShown("editor")
        compare(shown("nickname-help").text, "A first name or nickname. Please don't use a full name.")
        if (data.typed.length > 0)
            type("nickname", data.typed)
        click("save-child")
        tryCompare(shown("nickname-help"), "text", data.message)
        verify(shown("editor"), "nothing saved, the editor stays")
        compare(Fixture.storedChildren(), 1)
    }

    function test_nicknameStopsAtTwentyCharacters() {
        Fixture.addChild("Ada", "1")
        start()
        click("parent-button")
        passGate()
        click("add-child")
        const field = type("nickname", "abcdefghijklmnopqrstuvwxyz")
        compare(field.text.length, 20)
        compare(shown("nickname-counter").text, "20/20")
    }

    function test_oneChildGivesOneLargeCard() {
        const id = Fixture.addChild("Ada", "K")
        start()
        const card = waitShown("profile-" + id)
        verify(card.large)
        verify(shown("picker-column"))
        verify(!shown("picker-flow"))
        compare(findChild(card, "card-grade").text, "Kindergarten")
        compare(card.width, 640)
    }

    function test_twoChildrenInAWideWindowFlowInRows() {
        const a = Fixture.addChild("Ada", "1")
        const b = Fixture.addChild("Ben", "3")
        const c = Fixture.addChild("Cal", "5")
        start(1100, 900)
        const first = waitShown("profile-" + a)
        const second = waitShown("profile-" + b)
        const third = waitShown("profile-" + c)
        verify(shown("picker-flow"))
        waitForItemPolished(shown("picker-flow"))
        waitForItemPolished(first.parent)
        for (const card of [first, second, third]) {
            compare(card.width, 420)
            verify(!card.large)
        }
        const p1 = first.mapToItem(null, 0, 0), p2 = second.mapToItem(null, 0, 0), p3 = third.mapToItem(null, 0, 0)
        compare(p1.y, p2.y, "the first two share a row")
        compare(p2.x - p1.x, 420 + 16)
        compare(p3.y, p1.y + first.height + 16, "the third starts the next row")
        // Every row is centred, the last one too.
        fuzzyCompare(p3.x + 210, 1100 / 2, 1)
        // The accent follows the household position.
        compare(third.index, 2)
    }

    function test_cardIsPressedFromTheKeyboard() {
        const id = Fixture.addChild("Ada", "1")
        start()
        const card = waitShown("profile-" + id)
        verify(card.activeFocusOnTab)
        card.forceActiveFocus()
        verify(findChild(card, "key-focus").visible, "the focused card shows its ring")
        keyClick(Qt.Key_Space)
        waitShown("home")
        compare(Household.current.id, id)
    }

    function test_twoChildrenInANarrowWindowStandInAColumn() {
        const a = Fixture.addChild("Ada", "1")
        const b = Fixture.addChild("Ben", "3")
        start(720, 900)
        const first = waitShown("profile-" + a)
        const second = waitShown("profile-" + b)
        verify(shown("picker-column"))
        verify(!first.large && !second.large)
        compare(first.mapToItem(null, 0, 0).x, second.mapToItem(null, 0, 0).x)
        waitForItemPolished(shown("picker-column"))
        compare(second.mapToItem(null, 0, 0).y, first.mapToItem(null, 0, 0).y + first.height + 14)
    }

    function test_cardFigures_data() {
        return [
            { tag: "goal reached", grade: "1", today: 8, before: 0, value: "Done!", label: "today's goal", streak: "1", streakLabel: "day in a row" },
            { tag: "on the way", grade: "1", today: 3, before: 2, value: "3/8", label: "today", streak: "3", streakLabel: "days in a row" },
            { tag: "kindergarten", grade: "K", today: 6, before: 0, value: "Done!", label: "today's goal", streak: "1", streakLabel: "day in a row" },
            { tag: "nothing yet", grade: "5", today: 0, before: 0, value: "0/10", label: "today", streak: "0", streakLabel: "days in a row" },
        ]
    }
    function test_cardFigures(data) {
        const id = Fixture.addChild("Ada", data.grade)
        Fixture.addAnswers(id, data.today, data.before)
        start()
        const card = waitShown("profile-" + id)
        tryCompare(findChild(card, "stat-today-value"), "text", data.value)
        compare(findChild(card, "stat-today-label").text, data.label)
        compare(findChild(card, "stat-streak-value").text, data.streak)
        compare(findChild(card, "stat-streak-label").text, data.streakLabel)
    }

    function test_reportFromTheHub() {
        const id = Fixture.addChild("Ada", "1")
        start()
        click("parent-button")
        passGate()
        const row = waitShown("dashboard-" + id)
        compare(findChild(row, "summary-nickname").text, "Ada")
        click("dashboard-" + id)
        waitShown("report")
        // The answers are counted on a worker: the page shows its spinner for a moment first.
        verify(waitShown("report-header").text.length > 0)
        click("report-back")
        waitGone("report")
        verify(shown("parent"))
    }

    function test_deleteAsksFirst() {
        const id = Fixture.addChild("Ada", "1")
        Fixture.addChild("Ben", "2")
        start()
        click("parent-button")
        passGate()
        click("edit-" + id)
        waitShown("editor")
        compare(shown("editor-title").text, "Edit Ada")
        // The dialog names the stored nickname, not the one being typed.
        type("nickname", "xyz")
        click("delete-child")
        compare(waitShown("confirm-title").text, "Delete Ada?")
        click("confirm-cancel")
        waitGone("confirm-title")
        verify(Fixture.storedChild(id).length > 0)
        verify(shown("editor"))

        click("delete-child")
        click("confirm-ok")
        waitGone("editor")
        tryCompare(Household, "count", 1)
        compare(Fixture.storedChild(id), "")
        verify(shown("parent"))
    }

    function test_savingAnEditedChildKeepsItsIdAndCreation() {
        const id = Fixture.addChild("Ada", "1")
        const before = JSON.parse(Fixture.storedChild(id))
        start()
        click("parent-button")
        passGate()
        click("edit-" + id)
        type("nickname", "m")
        // Avatars are chosen from the keyboard as well.
        shown("avatar-rocket").forceActiveFocus()
        keyClick(Qt.Key_Space)
        click("save-child")
        waitGone("editor")
        const after = JSON.parse(Fixture.storedChild(id))
        compare(after.id, id)
        compare(after.created_at, before.created_at)
        compare(after.nickname, "Adam")
        compare(after.avatar, "rocket")
    }

    function test_photoFromAFile() {
        const id = Fixture.addChild("Ada", "1", "fox")
        start()
        click("parent-button")
        passGate()
        click("edit-" + id)
        waitShown("editor")
        verify(!shown("avatar-photo"))
        verify(!shown("remove-photo"))

        // A text file is no picture: the form keeps its avatar and says so.
        Fixture.answerFileDialog(Fixture.writeText("notes.txt", "not a picture"))
        click("choose-photo")
        tryVerify(() => shown("snack-text") && shown("snack-text").text === "Couldn't open that picture. Please choose another.",
                  3000, "the snack bar says the file is no picture")
        verify(!shown("avatar-photo"))

        Fixture.answerFileDialog(Fixture.writePicture("holiday.png", 800, 600))
        click("choose-photo")
        const photo = waitShown("avatar-photo")
        verify(findChild(photo, "avatar-picture").hasPicture)
        verify(shown("remove-photo"))

        // "Remove photo" brings back the avatar chosen before; choosing an avatar drops a photo too.
        click("remove-photo")
        waitGone("avatar-photo")
        Fixture.answerFileDialog(Fixture.writePicture("again.png", 300, 400))
        click("choose-photo")
        waitShown("avatar-photo")
        click("avatar-star")
        waitGone("avatar-photo")
        click("save-child")
        waitGone("editor")
        const saved = JSON.parse(Fixture.storedChild(id))
        compare(saved.avatar, "star")
        verify(saved.photo === undefined)
    }

    function test_testDateWithinItsRange() {
        Fixture.addChild("Ada", "1")
        start()
        click("parent-button")
        passGate()
        click("add-child")
        compare(waitShown("test-date-text").text, "Not set")
        verify(!shown("test-date-clear"))
        click("test-date-pick")
        waitShown("date-month")
        // The picker opens on today's month; days before today cannot be chosen.
        compare(shown("date-month").text, "March 2026")
        verify(!shown("date-previous").enabled)
        mouseClick(shown("day-2026-03-09"))
        verify(shown("date-month"), "yesterday is out of range")
        mouseClick(shown("day-2026-03-24"))
        waitGone("date-month")
        compare(shown("test-date-text").text, "Mar 24, 2026")
        // The last day allowed is 1 January of the year after next.
        click("test-date-pick")
        for (let i = 0; i < 22; ++i)
            click("date-next")
        compare(shown("date-month").text, "January 2028")
        verify(!shown("date-next").enabled)
        verify(shown("day-2028-01-01"))
        mouseClick(shown("day-2028-01-02"))
        verify(shown("date-month"))
        click("date-cancel")
        waitGone("date-month")
        compare(shown("test-date-text").text, "Mar 24, 2026")
        click("test-date-clear")
        compare(shown("test-date-text").text, "Not set")
    }

    function test_avatarFallsBackToItsIcon() {
        const app = start()
        const avatar = createTemporaryQmlObject("import Quorla; Avatar { avatar: 'unicorn'; size: 80; photo: 'abc!' }", app)
        verify(!findChild(avatar, "avatar-picture").hasPicture)
        compare(findChild(avatar, "avatar-icon").text, "face")
        compare(findChild(avatar, "avatar-icon").font.pixelSize, 48)
        const decodes = Fixture.photoDecodes()
        const again = createTemporaryQmlObject("import Quorla; Avatar { avatar: 'owl'; size: 40; photo: 'abc!' }", app)
        verify(!findChild(again, "avatar-picture").hasPicture)
        compare(Fixture.photoDecodes(), decodes, "a text that failed once is not decoded again")
        compare(findChild(again, "avatar-icon").text, "flutter_dash")
    }
}
}
