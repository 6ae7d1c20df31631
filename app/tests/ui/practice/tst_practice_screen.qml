// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

// The cases run over a page of their own: a test case is an invisible item, and what it holds
// would never count as shown.
Item {
    id: page
    width: 1000
    height: 800

TestCase {
    id: tc
    name: "PracticeScreen"
    when: windowShown

    Component {
        id: roundComponent
        PracticeRound {}
    }
    Component {
        id: doneComponent
        RoundDone {}
    }
    Component {
        id: screenComponent
        PracticeScreen {}
    }
    SignalSpy {
        id: replaced
        signalName: "replaceRequested"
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
        return find(page, key)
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
        mouseClick(item)
        return item
    }
    /** Presses a choice card from the keyboard, as a child without a mouse would. */
    function pressChoice(choiceId) {
        const card = waitShown("choice-" + choiceId)
        tryCompare(card, "enabled", true)
        card.forceActiveFocus()
        verify(card.activeFocus, "choice " + choiceId + " takes the focus")
        keyClick(Qt.Key_Space)
    }
    /** The id of the question on screen, from its view's key "question-{id}". */
    function questionId(item) {
        if (!item)
            return ""
        if (item.visible && item.objectName.startsWith("question-"))
            return item.objectName.substring("question-".length)
        for (let i = 0; i < item.children.length; ++i) {
            const found = questionId(item.children[i])
            if (found)
                return found
        }
        return ""
    }
    function openScreen(properties) {
        properties.width = page.width
        properties.height = page.height
        const screen = createTemporaryObject(screenComponent, page, properties)
        verify(screen)
        replaced.clear()
        replaced.target = screen
        return screen
    }

    /** A round of the child's pack with the given answers, `true` for right, played to its end. */
    function playedRound(properties, answers) {
        const round = createTemporaryObject(roundComponent, page, properties)
        verify(round)
        if (round.phase === "directions")
            round.next()
        for (const right of answers) {
            compare(round.phase, "question")
            const answer = Fixture.answerOf(round.itemId)
            round.choose(right ? answer : (answer === "A" ? "B" : "A"))
            round.next()
        }
        compare(round.phase, "done")
        return round
    }

    function test_starsForAPreReader() {
        Fixture.childIn("K")
        const round = playedRound({ sectionKey: "picture_analogies" }, [true, true, false, false, false, false])
        const done = createTemporaryObject(doneComponent, page, { round: round, width: page.width, height: page.height })
        waitShown("star-won-1")
        verify(shown("star-won-0"))
        for (let i = 2; i < 6; ++i)
            verify(shown("star-empty-" + i), "star " + i + " is empty")
        verify(!shown("star-won-2"))
        compare(waitShown("star-message").text, "Good try! Let's do some more.")
        compare(shown("closing-line").text, "Keep going. Practice makes progress.")
        verify(!shown("score-line"))
        verify(shown("next-round"))
        compare(shown("review-mistakes").text, "Review my mistakes (4)")
        verify(shown("back-to-sections").outlined)

        // The report opens for the grown-up with a row per answer.
        verify(!shown("round-report-body"))
        mouseClick(shown("round-report"))
        waitShown("round-report-body")
        compare(waitShown("answer-row-5").visible, true)
        verify(!shown("answer-row-6"))
    }

    function test_scoreForAReaderAfterTheMistakes() {
        Fixture.childIn("3")
        const first = playedRound({ sectionKey: "number_series" }, [true, false, true, true, true, true, true, true, true, false])
        compare(first.mistakeCount, 2)
        const review = playedRound({ listKind: "mistakes", count: first.mistakeCount }, [true, true])
        compare(review.title, "My mistakes")
        const done = createTemporaryObject(doneComponent, page, { round: review, width: page.width, height: page.height })
        compare(waitShown("score-line").text, "2 of 2 correct")
        compare(shown("score-percent").text, "100%")
        compare(shown("closing-line").text, "Every one right. Great thinking!")
        verify(!shown("star-row"))
        verify(!shown("next-round"))
        verify(!shown("review-mistakes"))
        verify(!shown("back-to-sections").outlined, "the only way on is a filled button")
        const answers = Fixture.storedAnswers()
        compare(answers.length, 12)
        for (let i = 10; i < 12; ++i)
            verify(answers[i].endsWith(":number_series"), answers[i])
    }

    /** "Learn how first" teaches the section, and "Now you try!" starts the round at its first question. */
    function test_lessonThenTheRound() {
        Fixture.childIn("K")
        openScreen({ sectionKey: "picture_analogies" })
        click("learn-how")
        waitShown("lesson-step")
        while (!shown("lesson-try"))
            click("lesson-next")
        click("lesson-try")
        waitGone("lesson-step")
        compare(waitShown("position").text, "1 of 6")
        verify(questionId(page) !== "")
    }

    // The bookmark's message stays two seconds, the bar's usual four being for grown-ups' news.
    function test_bookmarkMessageForTwoSeconds() {
        Fixture.childIn("K")
        openScreen({ sectionKey: "picture_analogies" })
        click("start-round")
        tryVerify(() => questionId(page) !== "", 3000, "a question")
        click("save")
        const bar = waitShown("snack-bar")
        compare(find(bar, "snack-text").text, "Saved! Find it in \"Saved\" on your home screen.")
        compare(bar.shownFor, 2000)
    }

    /** A kindergarten round walked by its keys from the directions to the stars, then onwards. */
    function test_walkARoundByKeys() {
        Fixture.childIn("K")
        openScreen({ sectionKey: "picture_analogies" })
        compare(waitShown("practice-title").text, "Section picture_analogies")
        verify(!shown("position"))
        verify(shown("learn-how"))
        click("start-round")
        // Six questions are six beads; the first fills once it is answered.
        waitShown("bead-5")
        verify(!shown("bead-6"))
        verify(!shown("beads-tube"))
        const ids = []
        for (let n = 1; n <= 6; ++n) {
            compare(waitShown("position").text, n + " of 6")
            tryVerify(() => questionId(page) !== "" && !ids.includes(questionId(page)), 3000, "a new question")
            const id = questionId(page)
            ids.push(id)
            verify(shown("hint"), "a hint while unanswered")
            const answer = Fixture.answerOf(id)
            const right = n % 2 === 1
            pressChoice(right ? answer : (answer === "A" ? "B" : "A"))
            waitGone("hint")
            const feedback = waitShown("fb-" + id)
            tryCompare(feedback, "slide", 0)
            compare(shown("feedback-message").text, right ? "That's right!" : "Good try! The answer is " + answer + ".")
            compare(shown("next-label").text, n === 6 ? "See my score" : "Next")
            compare(shown("position").text, n + " of 6")
            click("next")
        }
        waitShown("star-won-2")
        verify(shown("star-empty-3"))
        verify(!shown("position"))
        const stored = Fixture.storedAnswers()
        compare(stored.length, 6)
        for (let i = 0; i < 6; ++i)
            verify(stored[i].startsWith(ids[i] + ":"), stored[i])

        click("next-round")
        compare(replaced.count, 1)
        compare(replaced.signalArguments[0][0].sectionKey, "picture_analogies")
        compare(replaced.signalArguments[0][0].again, true)
        click("review-mistakes")
        compare(replaced.count, 2)
        compare(replaced.signalArguments[1][0].listKind, "mistakes")
        compare(replaced.signalArguments[1][0].count, 3)
    }

    /** "Next round" and "My mistakes" begin at their first question. */
    function test_followUpRoundsSkipTheDirections() {
        Fixture.childIn("3")
        const first = openScreen({ sectionKey: "number_series", again: true })
        compare(waitShown("position").text, "1 of 10")
        verify(!shown("start-round"))

        const id = questionId(page)
        pressChoice(Fixture.answerOf(id) === "A" ? "B" : "A")
        compare(waitShown("feedback-message").text, "Not quite. The answer is " + Fixture.answerOf(id) + ".")

        first.destroy()
        waitGone("fb-" + id)

        // Fourteen planned questions are too many beads: a tube shows the progress instead.
        const longRound = openScreen({ sectionKey: "number_series", again: true, count: 14 })
        compare(waitShown("position").text, "1 of 14")
        verify(shown("beads-tube"))
        verify(!shown("bead-0"))
        longRound.destroy()
        waitGone("beads-tube")

        openScreen({ listKind: "mistakes" })
        compare(waitShown("practice-title").text, "My mistakes")
        compare(waitShown("position").text, "1 of 1")
        const last = questionId(page)
        pressChoice(Fixture.answerOf(last))
        tryCompare(waitShown("fb-" + last), "slide", 0)
        compare(shown("next-label").text, "See my score")
        click("next")
        waitShown("back-to-sections")
        verify(!shown("next-round"))
        verify(!shown("review-mistakes"))
    }
}
}
