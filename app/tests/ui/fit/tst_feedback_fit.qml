// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

// The window is sized per case, so the page follows the window rather than its own numbers.
Item {
    id: page
    width: 1280
    height: 800

TestCase {
    id: tc
    name: "FeedbackFit"
    when: windowShown

    Component {
        id: screenComponent
        PracticeScreen {}
    }

    function find(item, test) {
        if (!item)
            return null
        if (item.visible && test(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], test)
            if (found)
                return found
        }
        return null
    }
    function shown(key) {
        return find(page, item => item.objectName === key)
    }
    function waitShown(key) {
        tryVerify(() => shown(key) !== null, 3000, key + " is shown")
        return shown(key)
    }
    function topOf(item) {
        return item.mapToItem(page, 0, 0).y
    }
    function bottomOf(item) {
        return item.mapToItem(page, 0, item.height).y
    }

    function test_cardsAboveFeedback_data() {
        const sizes = [[1024, 700], [1100, 760], [1280, 800], [1366, 768], [1920, 1080],
                       [400, 740]]
        const rows = []
        for (const size of sizes)
            for (const grade of ["K", "3"])
                for (const section of ["picture_analogies", "figure_matrices"])
                    rows.push({ tag: size[0] + "x" + size[1] + " " + (grade === "K" ? "pre-reader" : "reader")
                                     + " " + (section === "picture_analogies" ? "matrix" : "tall picture"),
                                width: size[0], height: size[1], grade: grade, section: section })
        return rows
    }
    function test_cardsAboveFeedback(data) {
        Fixture.childIn(data.grade)
        const window = page.Window.window
        window.width = data.width
        window.height = data.height
        page.width = data.width
        page.height = data.height
        tryVerify(() => window.width === data.width && window.height === data.height, 2000, "the window has its size")

        const screen = createTemporaryObject(screenComponent, page,
                                             { sectionKey: data.section, width: data.width, height: data.height })
        verify(screen)
        mouseClick(waitShown("start-round"))
        // From the keyboard: before the answer a card may still lie below the fold. The cards are
        // made again while the view settles into its size, so the card is looked up once it has.
        waitShown("choice-C")
        waitForRendering(screen)
        const picked = shown("choice-C")
        tryCompare(picked, "enabled", true)
        picked.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const panel = waitShown("feedback-panel")
        const feedback = find(page, item => item.objectName.startsWith("fb-"))
        tryVerify(() => feedback.slide === 0, 3000, "the panel has slid in")
        const question = waitShown("question")
        const view = find(page, item => item.objectName.startsWith("question-") && item.objectName !== "question-for-grown-ups")
        verify(view, "the question view")
        // Settled: the scale follows the panel's height in the same frame, so wait for layout.
        waitForRendering(screen)

        const panelTop = topOf(panel)
        verify(topOf(question) >= topOf(view) - 0.5, "the question's top is in view")
        for (const id of ["A", "B", "C", "D", "E"]) {
            const card = shown("choice-" + id)
            verify(card, "card " + id)
            verify(topOf(card) >= topOf(view) - 0.5, "card " + id + " starts in view: " + topOf(card) + " < " + topOf(view))
            verify(bottomOf(card) <= bottomOf(view) + 0.5,
                   "card " + id + " ends at " + bottomOf(card) + ", below the question's area (" + bottomOf(view) + ")")
            verify(bottomOf(card) <= panelTop + 0.5,
                   "card " + id + " ends at " + bottomOf(card) + ", under the panel's top at " + panelTop)
            verify(card.width >= 40, "card " + id + " is still big enough to see: " + card.width)
        }
        const next = shown("next")
        verify(bottomOf(next) <= data.height + 0.5, "the go-on key is inside the window")
    }
}
}
