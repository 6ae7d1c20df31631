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
}
}
