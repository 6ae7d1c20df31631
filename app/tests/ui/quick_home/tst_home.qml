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
    name: "Home"
    when: windowShown

    Component {
        id: homeComponent
        HomeScreen {}
    }
    Component {
        id: appComponent
        QuorlaApp {}
    }
    SignalSpy {
        id: sections
        signalName: "sectionRequested"
    }
    SignalSpy {
        id: lists
        signalName: "listRequested"
    }
    SignalSpy {
        id: tests
        signalName: "testRequested"
    }

    function init() {
        Fixture.reset()
        sections.clear()
        lists.clear()
        tests.clear()
    }

    function start(w, h) {
        const home = createTemporaryObject(homeComponent, page, { width: w || 1100, height: h || 760 })
        verify(home)
        sections.target = home
        lists.target = home
        tests.target = home
        return home
    }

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

    function passGate() {
        const question = waitShown("gate-question").text
        const m = question.match(/^What is (\d+) × (\d+)\?$/)
        verify(m, question)
        const field = waitShown("gate-answer")
        mouseClick(field)
        field.forceActiveFocus()
        for (const ch of String(Number(m[1]) * Number(m[2])))
            keyClick(ch)
        mouseClick(waitShown("gate-ok"))
        tryVerify(() => shown("gate-answer") === null, 3000, "the gate closes")
    }

    // The lock of the home leads to the grown-ups' hub wrapped in the rating prompt: in the store
    // edition, once it is due, the prompt shows over the hub, and its answer counts as a prompt.
    function test_theHomeLockAsksForARatingWhenDue_data() {
        return [
            { tag: "store edition", store: true },
            { tag: "website edition", store: false },
        ]
    }
    function test_theHomeLockAsksForARatingWhenDue(data) {
        Fixture.chooseChild("Ada", "K")
        Fixture.makeRatingDue(data.store)
        const app = createTemporaryObject(appComponent, page, { width: 1100, height: 760 })
        verify(app)
        mouseClick(waitShown("parent-button"))
        passGate()
        verify(waitShown("parent"))
        tryCompare(shown("pages"), "busy", false)
        if (!data.store) {
            wait(300)
            verify(shown("rate-now") === null, "no prompt outside the store edition")
            compare(Fixture.rateAsks(), 0)
            return
        }
        verify(waitShown("rate-now"))
        mouseClick(waitShown("rate-later"))
        tryVerify(() => shown("rate-now") === null, 3000, "the prompt closes")
        compare(Fixture.rateAsks(), 1)
    }

    function test_aChildSeesEverySectionAndWhatIsNext() {
        Fixture.chooseChild("Ada", "K")
        Fixture.answer("picture_analogies-1", "picture_analogies", true)
        start()
        compare(waitShown("greeting").text, "Good morning")
        compare(shown("hello").text, "Hi, Ada!")
        compare(shown("streak-text").text, "1")
        compare(shown("goal-count").text, "1")
        compare(shown("goal-of").text, "of 6")
        compare(shown("goal-ring").Accessible.name, "Today's goal: 1 of 6")
        compare(shown("goal-line").text, "5 more to go")
        compare(shown("right-so-far").text, "100% right so far")
        verify(shown("parent-button"))
        verify(shown("switch-child"))
        // The pack is a draft.
        verify(shown("draft-strip"))
        for (const key of ["picture_analogies", "sentence_completion", "number_series", "paper_folding", "shape_stories"])
            verify(shown("section-" + key), key)
        compare(findChild(shown("section-picture_analogies"), "section-status").text, "1 answered · 100% right")
        verify(findChild(shown("section-picture_analogies"), "section-progress").visible)
        compare(findChild(shown("section-number_series"), "section-status").text, "Not started")
        verify(!findChild(shown("section-number_series"), "section-progress").visible)
        // Nothing to go back to yet; the practice test is always there.
        verify(shown("practice-test"))
        verify(!shown("my-mistakes"))
        verify(!shown("saved-questions"))

        // The section tried least is next: the second one.
        mouseClick(shown("next-up"))
        compare(sections.count, 1)
        compare(sections.signalArguments[0][0], "sentence_completion")
    }

    function test_noDraftStripForAReviewedPack() {
        Fixture.chooseChild("Ben", "3")
        start()
        waitShown("section-number_series")
        verify(!shown("draft-strip"))
        verify(!shown("right-so-far"))
        compare(findChild(shown("next-up"), "next-up-text").text, "Next up: <b>Picture Analogies</b>")
    }

    function test_cardsArePressedFromTheKeyboard() {
        Fixture.chooseChild("Ada", "K")
        start()
        const card = waitShown("section-paper_folding")
        verify(card.activeFocusOnTab)
        card.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(sections.count, 1)
        compare(sections.signalArguments[0][0], "paper_folding")
        // Tab goes on to the next card, and Enter presses it.
        keyClick(Qt.Key_Tab)
        verify(shown("section-shape_stories").activeFocus)
        keyClick(Qt.Key_Return)
        compare(sections.signalArguments[1][0], "shape_stories")
    }

    function test_actionCardsAfterAWrongAnswerAndASave() {
        Fixture.chooseChild("Ada", "K")
        const home = start(900, 760)
        waitShown("section-number_series")
        verify(!shown("my-mistakes"))
        Fixture.answer("number_series-1", "number_series", false)
        const mistakes = waitShown("my-mistakes")
        compare(findChild(mistakes, "my-mistakes-subtitle").text, "1 to try again")
        Fixture.save("paper_folding-2")
        const saved = waitShown("saved-questions")
        compare(findChild(saved, "saved-questions-subtitle").text, "1 for later")
        // The two cards now share the row.
        waitForItemPolished(saved.parent)
        compare(saved.width, shown("my-mistakes").width)
        mouseClick(saved)
        compare(lists.count, 1)
        compare(lists.signalArguments[0][0], "saved")
        mouseClick(shown("my-mistakes"))
        compare(lists.signalArguments[1][0], "mistakes")
    }

    function test_practiceTestChooser() {
        Fixture.chooseChild("Ada", "K")
        start()
        mouseClick(waitShown("practice-test"))
        compare(lists.count, 0)
        compare(waitShown("chooser-title").text, "Choose a test")
        // Every section for the mini test; the batteries the pack has; then the full length.
        compare(shown("test-mini-subtitle").text, "A few questions from every section · 10 questions")
        compare(shown("test-verbal-subtitle").text, "The verbal sections, like the real test · 12 questions")
        verify(shown("test-quantitative"))
        verify(shown("test-nonverbal"))
        verify(shown("test-full"))
        const verbal = shown("test-verbal")
        const full = shown("test-full")
        verify(verbal.mapToItem(null, 0, 0).y < full.mapToItem(null, 0, 0).y)
        mouseClick(verbal)
        compare(tests.count, 1)
        compare(tests.signalArguments[0][0], "verbal")
        tryVerify(() => shown("chooser-title") === null)
    }

    function test_wideAndNarrowLayouts_data() {
        return [
            { tag: "wide", width: 1280, beside: true },
            { tag: "just under wide", width: 999, beside: false },
            { tag: "phone", width: 400, beside: false },
        ]
    }
    function test_wideAndNarrowLayouts(data) {
        Fixture.chooseChild("Ada", "K")
        Fixture.answer("number_series-1", "number_series", false)
        start(data.width, 800)
        const goal = waitShown("goal-bar")
        // The practice test leads the row of action cards.
        const mistakes = waitShown("practice-test")
        verify(waitShown("my-mistakes"))
        waitForItemPolished(mistakes)
        const g = goal.mapToItem(null, 0, 0)
        const m = mistakes.mapToItem(null, 0, 0)
        if (data.beside) {
            // In the hero, 5 : 7 with 16 between them.
            compare(m.y, g.y)
            verify(m.x > g.x + goal.width)
            const row = mistakes.parent
            fuzzyCompare(goal.width / (goal.width + 16 + row.width), 5 / 12, 0.01)
            compare(goal.height, mistakes.height)
        } else {
            verify(m.y >= g.y + goal.height + 18, "below the hero")
        }
        // The cards never run wider than the largest card width.
        const card = shown("section-number_series")
        verify(card.width <= (data.beside ? 420 : 400), card.width)
        compare(card.height, 116)
    }

    function test_aLongerNameIsNotCutShort() {
        Fixture.chooseChild("Mia", "K")
        start()
        compare(waitShown("hello").text, "Hi, Mia!")
        // Another child while the screen stays: the name line grows with the name.
        Fixture.chooseChild("Maximilian", "K")
        tryCompare(shown("hello"), "text", "Hi, Maximilian!")
        waitForItemPolished(shown("switch-child"))
        verify(!shown("hello").truncated)
    }

    function test_switchChildGoesBackToThePicker() {
        Fixture.chooseChild("Ada", "K")
        start()
        mouseClick(waitShown("switch-child"))
        tryCompare(AppState, "hasChild", false)
    }

    function test_homeInTheApplication() {
        Fixture.chooseChild("Ada", "K")
        const app = createTemporaryObject(appComponent, page, { width: 1100, height: 760 })
        verify(app)
        verify(waitShown("home"))
        verify(waitShown("section-number_series"))
        // The lock asks the grown-ups' gate first.
        mouseClick(shown("parent-button"))
        verify(waitShown("gate-answer"))
    }

    // Leaving a round lands on the home, whose sections open a round again (a stale "home shown"
    // once ignored every press after the first round).
    function test_aSectionOpensAgainAfterARound() {
        Fixture.chooseChild("Ada", "K")
        const app = createTemporaryObject(appComponent, page, { width: 1100, height: 760 })
        verify(app)
        for (let round = 0; round < 2; ++round) {
            mouseClick(waitShown("section-number_series"))
            verify(waitShown("practice"), "round " + round)
            mouseClick(waitShown("practice-back"))
            tryVerify(() => shown("practice") === null, 3000, "the round closes")
        }
    }

    function test_missingPackOffersATryAgainOffline() {
        // No pack is installed or shipped for this grade, and the server never answers.
        Fixture.chooseChild("Cleo", "5")
        start()
        verify(waitShown("no-pack"))
        compare(shown("no-pack-title").text, "Cleo")
        compare(shown("no-pack-icon").text, "wifi_off")
        compare(shown("no-pack-message").text, "Connect to the internet to get practice for this test and grade.")
        verify(shown("retry-catalogue"))
        verify(!shown("download-pack"))
        verify(!shown("pack-progress"))
        verify(!shown("section-number_series"))
        mouseClick(shown("retry-catalogue"))
        // Still offline, and the button stays for another try.
        verify(waitShown("retry-catalogue"))
        mouseClick(shown("no-pack-back"))
        tryCompare(AppState, "hasChild", false)
    }
}
}
