// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** The application for a ready state: the root switch on the theme's page background. */
Rectangle {
    id: root

    color: Theme.background

    // From here on the palette and appearance the grown-up chose colour every screen.
    Component.onCompleted: Theme.follow(AppState)

    RootSwitch {
        id: root_switch
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root_switch.screen === "intro" ? intro
                       : root_switch.screen === "picker" ? picker : home
    }

    // The grown-ups' way in. The child editor opens over the picker once it exists; until then a
    // passed gate from the introduction leads to the picker.
    ParentalGateDialog {
        id: gate
        objectName: "gate"
        onAnswered: passed => {
            if (passed && root_switch.screen === "intro")
                AppState.markIntroSeen()
        }
    }

    Component {
        id: intro
        IntroScreen {
            objectName: "intro"
            onStartRequested: gate.ask()
        }
    }
    Component {
        id: picker
        PlaceholderScreen { objectName: "picker"; heading: "Who's practising today?" }
    }
    Component {
        id: home
        PlaceholderScreen { objectName: "home"; heading: "Home" }
    }
}
