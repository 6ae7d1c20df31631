// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

Item {
    id: page
    width: 800
    height: 500

TestCase {
    name: "ItemView"
    when: windowShown

    Component {
        id: viewComponent
        ItemView {
            width: 800
            height: 500
        }
    }
    Component {
        id: saveComponent
        SaveButton {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        Fixture.reset()
    }

    function shownChildren(item, key, found) {
        found = found || []
        if (!item || !item.visible)
            return found
        if (item.objectName === key)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            shownChildren(item.children[i], key, found)
        return found
    }
    function shownChild(item, key) {
        const all = shownChildren(item, key)
        return all.length > 0 ? all[0] : null
    }
    function open(id, props) {
        const view = createTemporaryObject(viewComponent, page, Object.assign({ itemId: id }, props || {}))
        verify(view)
        tryCompare(view.model, "valid", true)
        return view
    }
    // The colour shown at a point of an item, taken from the whole page as drawn.
    function pixelAt(item, x, y) {
        const at = item.mapToItem(page, x, y)
        return grabImage(page).pixel(at.x, at.y)
    }
    function waitLoaded(view) {
        tryVerify(() => {
            const pictures = shownChildren(view, "drawing").concat(shownChildren(view, "black-and-white"))
            return pictures.length > 0 && pictures.every(p => p.status === Image.Ready)
        }, 3000, "pictures loaded")
        waitForRendering(view)
    }

    function test_test_day_pictures_are_grey_and_the_blank_keeps_its_colours() {
        Fixture.setPictures("testDay")
        const view = open("m1")
        tryVerify(() => shownChildren(view, "black-and-white").length === 6, 3000, "three stem and three choice pictures")
        compare(shownChildren(view, "drawing").length, 0)
        waitLoaded(view)
        const blank = shownChild(view, "blank-cell")
        verify(blank)
        const middle = pixelAt(blank, blank.width / 2 - 12, 12)
        verify(middle.r !== middle.g || middle.g !== middle.b, "the \"?\" box is not grey: " + middle)
        // The red disc of choice A, drawn grey.
        const card = shownChild(view, "choice-A")
        const picture = shownChild(card, "black-and-white")
        const centre = pixelAt(picture, picture.width / 2, picture.height / 2)
        compare(centre.r, centre.g)
        compare(centre.g, centre.b)
        verify(centre.r > 0.1 && centre.r < 0.8, "the disc shows, in grey: " + centre)
    }

    function test_drawings_keep_their_colours() {
        const view = open("m1")
        waitLoaded(view)
        const picture = shownChild(shownChild(view, "choice-A"), "drawing")
        const centre = pixelAt(picture, picture.width / 2, picture.height / 2)
        verify(centre.r > centre.g + 0.3, "the red disc is red: " + centre)
    }

    function test_choices_answer_from_the_keyboard() {
        const view = open("t1")
        const spy = createTemporaryObject(spyComponent, page, { target: view, signalName: "choose" })
        const first = shownChild(view, "choice-A")
        first.forceActiveFocus()
        verify(first.activeFocus)
        keyClick(Qt.Key_Tab)
        const second = shownChild(view, "choice-B")
        verify(second.activeFocus, "Tab moves to the next answer")
        keyClick(Qt.Key_Space)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "B")
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Return)
        compare(spy.count, 2)
        compare(spy.signalArguments[1][0], "C")
        compare(second.Accessible.name, "Answer B: fast")
    }

    function test_revealed_answer_turns_into_the_blank() {
        const view = open("m1", { chosen: "A", reveal: true })
        verify(shownChild(view, "turn-over"), "the right picture turns over into the blank")
        verify(!shownChild(view, "blank-cell"))
        verify(shownChild(shownChild(view, "choice-B"), "mark-right"))
        verify(shownChild(shownChild(view, "choice-A"), "mark-wrong"))
        verify(!shownChild(view, "choice-A").enabled)
        verify(!shownChild(view, "choice-C").enabled)
        const spy = createTemporaryObject(spyComponent, page, { target: view, signalName: "choose" })
        mouseClick(shownChild(view, "choice-C"))
        compare(spy.count, 0)
    }

    function test_a_pick_can_change_while_not_revealing() {
        const view = open("m1", { chosen: "C", reveal: false })
        verify(shownChild(shownChild(view, "choice-C"), "mark-picked"))
        verify(shownChild(view, "blank-cell"), "no answer shows in a practice test")
        verify(!shownChild(view, "turn-over"))
        view.chosen = "A"
        verify(shownChild(shownChild(view, "choice-A"), "mark-picked"))
        verify(!shownChild(shownChild(view, "choice-C"), "mark-picked"))
        verify(shownChild(view, "choice-B").enabled)
    }

    function test_stem_layouts_data() {
        return [
            { tag: "matrix", id: "m1", stem: "stem-matrix2x2", pictures: 3, arrows: 0 },
            { tag: "row", id: "r1", stem: "stem-row", pictures: 3, arrows: 0 },
            { tag: "steps", id: "s1", stem: "stem-steps", pictures: 2, arrows: 1 },
            { tag: "image", id: "i1", stem: "stem-image", pictures: 1, arrows: 0 },
        ]
    }
    function test_stem_layouts(data) {
        const view = open(data.id)
        const stem = shownChild(view, data.stem)
        verify(stem, data.stem)
        tryCompare(stem, "status", Loader.Ready)
        compare(shownChildren(stem, "drawing").length, data.pictures)
        compare(shownChildren(stem, "step-arrow").length, data.arrows)
    }

    function test_text_question_has_no_stem() {
        const view = open("t1")
        compare(view.model.stemType, "none")
        verify(!shownChild(view, "stem-none"))
        compare(view.model.scale, 1)
        verify(shownChild(view, "read-along"))
    }

    function test_listening_question_is_for_the_grown_up() {
        const view = open("l1")
        const small = shownChild(view, "question-for-grown-ups")
        verify(small)
        compare(small.text, "Mark the ball that is under the table.")
        verify(!shownChild(view, "read-along"))
        verify(shownChild(view, "listen-Listen to the question"))
        // Read by itself once the question has been drawn.
        tryVerify(() => Fixture.spoken().indexOf("Mark the ball that is under the table.") >= 0, 3000)
    }

    function test_nothing_read_by_itself_when_automatic_reading_is_off() {
        Fixture.setAutoPlay(false)
        const view = open("l1")
        waitForRendering(view)
        wait(100)
        compare(Fixture.spoken(), [])
    }

    function test_photographs_in_the_realistic_style() {
        Fixture.setPictures("realistic")
        const view = open("r1")
        tryVerify(() => shownChildren(view, "photo").length === 5, 3000, "three stem and two choice photographs")
        // One picture without a photograph keeps the whole question in drawings.
        const other = open("m1")
        waitLoaded(other)
        compare(shownChildren(other, "photo").length, 0)
    }

    function test_broken_picture_shows_a_box() {
        const view = open("x1")
        tryVerify(() => shownChild(shownChild(view, "choice-A"), "broken-picture") !== null, 3000)
        verify(shownChild(shownChild(view, "choice-B"), "drawing"))
    }

    function test_narrow_window_scale() {
        const view = open("t1", { width: 500 })
        compare(view.model.wide, false)
        compare(view.model.scale, 468 / 528)
    }

    function test_bookmark_twice() {
        const button = createTemporaryObject(saveComponent, page, { itemId: "t1" })
        const spy = createTemporaryObject(spyComponent, page, { target: button, signalName: "message" })
        verify(!button.saved)
        mouseClick(button)
        tryCompare(button, "saved", true)
        verify(Fixture.isSaved("t1"))
        mouseClick(button)
        tryCompare(button, "saved", false)
        compare(spy.count, 2)
        compare(spy.signalArguments[0][0], "Saved! Find it in \"Saved\" on your home screen.")
        compare(spy.signalArguments[1][0], "Removed from Saved")
    }
}
}
