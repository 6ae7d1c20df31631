// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

// The results of a practice test: what the test said as it ended, and the review's bookmark.
Item {
    id: page
    width: 1000
    height: 800

TestCase {
    id: tc
    name: "TestResults"
    when: windowShown

    Component {
        id: resultsComponent
        TestResultsScreen {}
    }

    // Searches the whole window, the review over it included.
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
    /** The text of a snack bar while it is on show, or an empty text. */
    function said(bar) {
        return bar && bar.shown ? find(bar, "snack-text").text : ""
    }
    function open(messages) {
        const screen = createTemporaryObject(resultsComponent, page,
                                             { width: page.width, height: page.height, outcome: Fixture.finishedTest(messages) })
        verify(screen)
        return screen
    }

    // The results take the test's place at once: they say what the test said as it ended, each
    // message for its whole time, one after the other.
    function test_endingMessagesShowOnTheResults() {
        Fixture.childIn("3")
        const timeUp = "Time's up for this section."
        const notSaved = "This test couldn't be saved just now, but here is how you did."
        const screen = open([timeUp, notSaved])
        const bar = find(screen, "snack-bar")
        tryVerify(() => said(bar) === timeUp, 3000, "time's up is said on the results")
        compare(bar.shownFor, 4000)
        wait(1500)
        compare(said(bar), timeUp, "still shown after a second and a half")
        tryVerify(() => said(bar) === notSaved, 4000, "then the result that was not stored")
    }

    function test_aTestThatEndedWellSaysNothing() {
        Fixture.childIn("3")
        const screen = open([])
        verify(find(screen, "results-done") || waitShown("results-done"))
        verify(!find(screen, "snack-bar"), "no message")
    }

    // Saving in the review is said over the review, for two seconds; pressing again replaces it.
    function test_theReviewSaysWhatItsBookmarkDid() {
        Fixture.childIn("3")
        const screen = open([])
        mouseClick(waitShown("review-1"))
        const save = waitShown("review-save")
        mouseClick(save)
        const reviewBar = waitShown("review-snack")
        tryVerify(() => said(reviewBar) === "Saved! Find it in \"Saved\" on your home screen.", 3000, "saved")
        compare(reviewBar.shownFor, 2000)
        verify(!find(screen, "snack-bar"), "nothing under the review")
        compare(save.label, "Saved for later (tap to remove)")
        mouseClick(save)
        tryVerify(() => said(reviewBar) === "Removed from Saved", 3000, "removed")
        compare(reviewBar.shownFor, 2000)
        mouseClick(waitShown("review-close"))
    }
}
}
