// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

// The feedback of a paper-folding question as a child meets it: the "Watch it unfold" button, the
// replay in its dialog, and a question whose worked solution cannot be read.
Item {
    id: page
    width: 1000
    height: 800

TestCase {
    id: tc
    name: "FoldReplayView"
    when: windowShown

    Component {
        id: screenComponent
        PracticeScreen {}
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
    // The dialog lives in the window's overlay, beside the page.
    function shown(key) {
        return find(page.Window.contentItem ? page.Window.contentItem : page, key)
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
    /** Opens the section, answers its first question wrongly and waits for the feedback. */
    function answered(section) {
        Fixture.childIn("3")
        const screen = createTemporaryObject(screenComponent, page,
                                             { sectionKey: section, width: page.width, height: page.height })
        verify(screen)
        click("start-round")
        tryVerify(() => questionId(page) !== "", 3000, "a question")
        const id = questionId(page)
        const card = waitShown("choice-B")
        tryCompare(card, "enabled", true)
        card.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(waitShown("fb-" + id), "slide", 0)
        return id
    }

    function test_theButtonOpensTheReplay() {
        answered("paper_folding")
        compare(shown("feedback-message").text, "Not quite. The answer is A.")
        click("watch-unfold")
        compare(waitShown("unfold-title").text, "Watch it unfold")
        const caption = waitShown("fold-caption")
        compare(caption.text, "The folded paper, with the holes punched through every layer.")
        const painter = shown("fold-painter")
        compare(painter.step, -1)
        tryCompare(painter, "step", 0, 3000)
        compare(caption.text, "Unfold 1 of 1: fold the left half back. Each opening is copied like a mirror image across the fold.")
        tryCompare(caption, "text", "Opened up: this is answer A.", 4000)
        verify(painter.width > 200 && Math.abs(painter.height - painter.width) < 1, "a square drawing area")

        // Watch again starts from the folded paper.
        click("watch-again")
        compare(shown("fold-caption").text, "The folded paper, with the holes punched through every layer.")
        compare(shown("fold-painter").step, -1)

        click("unfold-close")
        waitGone("fold-painter")
        verify(shown("feedback-panel"))
        verify(shown("next"))
    }

    function test_anUnreadableSolutionShowsNoButton() {
        answered("paper_folding_broken")
        compare(shown("feedback-message").text, "Not quite. The answer is A.")
        verify(shown("feedback-explanation"))
        verify(shown("next"))
        verify(!shown("watch-unfold"))
    }
}
}
