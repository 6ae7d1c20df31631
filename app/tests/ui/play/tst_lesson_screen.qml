// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

Item {
    id: page
    width: 900
    height: 700

TestCase {
    name: "LessonScreen"
    when: windowShown

    Component {
        id: lessonComponent
        LessonScreen {
            width: 900
            height: 700
        }
    }
    Component {
        id: hintComponent
        HintSheet {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        Fixture.reset()
    }

    function shown(item, key) {
        if (!item || !item.visible)
            return null
        if (item.objectName === key)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = shown(item.children[i], key)
            if (found)
                return found
        }
        return null
    }
    function press(screen, key) {
        const button = shown(screen, key)
        verify(button, key + " is shown")
        // A page just switched takes its layout on the next frame.
        waitForRendering(screen)
        mouseClick(button)
    }
    function stepText(screen) {
        return shown(screen, "lesson-step").text
    }

    function test_pages_and_now_you_try() {
        const screen = createTemporaryObject(lessonComponent, page, { sectionKey: "picture_analogies" })
        const tried = createTemporaryObject(spyComponent, page, { target: screen, signalName: "tryRequested" })
        compare(shown(screen, "lesson-title").text, "Learn: Picture Analogies")
        compare(shown(screen, "lesson-step-count").text, "Step 1 of 3")
        verify(shown(screen, "step-0"))
        verify(!shown(screen, "lesson-back"), "no Back on the first page")
        // The first step is read by itself once drawn.
        const first = stepText(screen)
        tryVerify(() => Fixture.spoken().indexOf(first) >= 0, 3000, "first step read")

        press(screen, "lesson-next")
        compare(shown(screen, "lesson-step-count").text, "Step 2 of 3")
        verify(shown(screen, "step-1"))
        compare(shown(screen, "step-1").label, "Listen to step 2")
        const second = stepText(screen)
        verify(second !== first)
        tryVerify(() => Fixture.spoken().indexOf(second) >= 0, 3000, "second step read")

        press(screen, "lesson-back")
        compare(shown(screen, "lesson-step-count").text, "Step 1 of 3")
        press(screen, "lesson-next")
        press(screen, "lesson-next")
        compare(shown(screen, "lesson-step-count").text, "Step 3 of 3")
        press(screen, "lesson-next")

        // The worked example: the section's easiest item, answered and revealed.
        const example = shown(screen, "example-r1")
        verify(example, "the example question is shown")
        compare(example.chosen, "A")
        verify(example.reveal)
        verify(!shown(screen, "lesson-next"))
        verify(shown(screen, "listen-Listen to why"))
        tryVerify(() => Fixture.spoken().indexOf("Red, green, red, so green comes next.") >= 0, 3000,
                  "the explanation follows once the owl is quiet")

        press(screen, "lesson-try")
        compare(tried.count, 1)
    }

    function test_section_without_items_has_three_pages() {
        const screen = createTemporaryObject(lessonComponent, page, { sectionKey: "sentence_completion" })
        const tried = createTemporaryObject(spyComponent, page, { target: screen, signalName: "tryRequested" })
        compare(screen.lesson.lastPage, 2)
        press(screen, "lesson-next")
        press(screen, "lesson-next")
        compare(shown(screen, "lesson-step-count").text, "Step 3 of 3")
        verify(!shown(screen, "lesson-next"))
        press(screen, "lesson-try")
        compare(tried.count, 1)
    }

    function test_next_stops_the_step_being_read() {
        Fixture.holdSpeech(true)
        const screen = createTemporaryObject(lessonComponent, page, { sectionKey: "picture_analogies" })
        const first = stepText(screen)
        tryCompare(AppState.voice, "saying", first)
        const stops = Fixture.speechStops()
        press(screen, "lesson-next")
        tryCompare(AppState.voice, "saying", stepText(screen))
        verify(Fixture.speechStops() > stops)
    }

    function test_leaving_the_example_at_once_drops_its_explanation() {
        const screen = createTemporaryObject(lessonComponent, page, { sectionKey: "picture_analogies" })
        press(screen, "lesson-next")
        press(screen, "lesson-next")
        press(screen, "lesson-next")
        verify(shown(screen, "example-r1"))
        waitForRendering(screen)
        press(screen, "lesson-back")
        compare(screen.lesson.page, 2)
        wait(700)
        verify(Fixture.spoken().indexOf("Red, green, red, so green comes next.") < 0)
    }

    function test_closing_leaves_quietly() {
        Fixture.holdSpeech(true)
        const screen = createTemporaryObject(lessonComponent, page, { sectionKey: "picture_analogies" })
        const closed = createTemporaryObject(spyComponent, page, { target: screen, signalName: "closeRequested" })
        tryVerify(() => AppState.voice.saying !== "", 3000)
        press(screen, "lesson-close")
        compare(closed.count, 1)
        tryCompare(AppState.voice, "saying", "")
    }

    function test_nothing_read_by_itself_with_automatic_reading_off() {
        Fixture.setAutoPlay(false)
        const screen = createTemporaryObject(lessonComponent, page, { sectionKey: "picture_analogies" })
        waitForRendering(screen)
        wait(100)
        compare(Fixture.spoken(), [])
        // The listen button still speaks.
        mouseClick(shown(screen, "step-0"))
        tryVerify(() => Fixture.spoken().length === 1)
    }

    function test_hint_sheet() {
        const sheet = createTemporaryObject(hintComponent, page)
        verify(!sheet.open("no_such_kind"), "a kind without a lesson shows nothing")
        verify(!sheet.visible)
        verify(sheet.open("picture_analogies"))
        tryCompare(sheet, "opened", true)
        const text = shown(sheet.contentItem, "hint-text")
        verify(text)
        compare(text.text, Lessons.hint("picture_analogies"))
        verify(shown(sheet.contentItem, "listen-Listen to the hint"))
        tryVerify(() => Fixture.spoken().indexOf(Lessons.hint("picture_analogies")) >= 0, 3000)
    }
}
}
