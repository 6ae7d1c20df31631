// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Quorla

Item {
    id: page
    width: 800
    height: 500

TestCase {
    name: "PracticeWarmUp"
    when: windowShown

    Component {
        id: warmUpComponent
        PracticeWarmUp { x: page.width + 40 }
    }

    function test_draws_once_when_allowed_then_lets_go() {
        let allowed = false
        const warmUp = createTemporaryObject(warmUpComponent, page, { when: () => allowed })
        // Not allowed when the moment comes (the home is covered): put off until the next call.
        warmUp.soon()
        wait(900)
        verify(!warmUp.drawing)
        verify(!warmUp.done)

        // The parts are the practice screen's own, made for real, drawn, then let go.
        let made = false
        const seen = () => { if (warmUp.drawing) made = findChild(warmUp, "listen-warm-up") !== null }
        warmUp.drawingChanged.connect(seen)
        allowed = true
        warmUp.soon()
        tryCompare(warmUp, "done", true, 3000)
        warmUp.drawingChanged.disconnect(seen)
        verify(made)
        verify(!warmUp.drawing)
        compare(findChild(warmUp, "listen-warm-up"), null)

        // Once only.
        warmUp.soon()
        wait(900)
        verify(!warmUp.drawing)
    }
}
}
