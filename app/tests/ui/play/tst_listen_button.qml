// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

Item {
    id: page
    width: 800
    height: 500

TestCase {
    name: "ListenButton"
    when: windowShown

    Component {
        id: buttonComponent
        ListenButton {}
    }
    Component {
        id: textComponent
        ReadAlongText { width: 400 }
    }

    function init() {
        Fixture.reset()
    }
    function cleanup() {
        Fixture.reset()
    }

    function test_pressed_twice_stops() {
        Fixture.holdSpeech(true)
        const text = "Which picture goes in the empty box?"
        const button = createTemporaryObject(buttonComponent, page, { text: text, label: "Listen to the question" })
        compare(button.objectName, "listen-Listen to the question")
        compare(button.width, 1.5 * 64) // a window under 600 on its short side takes the small owl
        mouseClick(button)
        tryCompare(AppState.voice, "saying", text)
        verify(button.talking)
        compare(Fixture.spoken(), [text])
        const stops = Fixture.speechStops()
        mouseClick(button)
        tryCompare(AppState.voice, "saying", "")
        verify(!button.talking)
        verify(Fixture.speechStops() > stops)
        compare(Fixture.spoken(), [text])
    }

    function test_tap_switches_from_another_text() {
        Fixture.holdSpeech(true)
        const first = createTemporaryObject(buttonComponent, page, { text: "Look at the pictures.", label: "Listen to the directions" })
        const second = createTemporaryObject(buttonComponent, page, { text: "Red goes with green.", label: "Listen to why", size: 52, y: 100 })
        const twin = createTemporaryObject(buttonComponent, page, { text: "Red goes with green.", label: "Listen again", y: 200 })
        compare(second.width, 78)
        mouseClick(first)
        tryCompare(first, "talking", true)
        mouseClick(second)
        tryCompare(AppState.voice, "saying", "Red goes with green.")
        verify(!first.talking)
        // Talking follows the voice, so a second button with the same text talks too.
        verify(second.talking)
        verify(twin.talking)
        tryVerify(() => second.talk > 0, 2000, "the owl bobs while it talks")
    }

    function test_calm_button_keeps_still() {
        Fixture.holdSpeech(true)
        const button = createTemporaryObject(buttonComponent, page, { text: "Hello there.", label: "Listen", calm: true })
        mouseClick(button)
        tryCompare(button, "talking", true)
        wait(300)
        compare(button.hello, 0)
        compare(button.talk, 0)
        const owl = findChild(button, "listen-owl")
        compare(owl.scale, 1)
        compare(owl.y, 0)
        compare(owl.rotation, 0)
    }

    function test_read_along_lights_the_spoken_word() {
        Fixture.holdSpeech(true)
        const text = "Look at the pictures."
        const shown = createTemporaryObject(textComponent, page, { text: text })
        compare(shown.objectName, "read-along")
        compare(shown.currentWord, -1)
        Speech.say(text)
        tryCompare(shown, "currentWord", 0)
        verify(shown.spoken)
        // A different text being said leaves this one plain.
        Speech.say("Something else.")
        tryCompare(shown, "currentWord", -1)
        Speech.say(text)
        tryCompare(shown, "currentWord", 0)
        Speech.stop()
        tryCompare(shown, "currentWord", -1)
    }

    function test_silent_voice_says_nothing() {
        Fixture.setReadAloud(false)
        const button = createTemporaryObject(buttonComponent, page, { text: "Hello there.", label: "Listen" })
        mouseClick(button)
        wait(50)
        verify(!button.talking)
        compare(Fixture.spoken(), [])
    }
}
}
