// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * The application for a ready state: the root switch on the theme's page background, with the
 * grown-ups' pages stacked over it once the gate lets them through.
 */
Rectangle {
    id: root

    color: Theme.background

    // From here on the palette and appearance the grown-up chose colour every screen.
    Component.onCompleted: Theme.follow(AppState)

    RootSwitch {
        id: root_switch
    }

    // Asked at the moment of use: the stack's depth does not always notify when it is cleared
    // with a transition, so a binding on it would stay stale after the first page has gone.
    /** True while the picker is on show with nothing over it. */
    function pickerShown() { return root_switch.screen === "picker" && pages.depth === 0 }
    /** True while the child's home is on show with nothing over it. */
    function homeShown() { return root_switch.screen === "home" && pages.depth === 0 }

    /** Shows the gate and runs `open` only when the grown-up passes it. */
    function behindGate(open) {
        gate.then = passed => { if (passed) open() }
        gate.ask()
    }
    /** Leaves the top page; the last one goes too, back to what the root switch shows. */
    function closePage() {
        if (pages.depth > 1) {
            pages.pop()
        } else {
            pages.clear(StackView.PopTransition)
            warmUp.soon()
        }
    }
    /**
     * Shows a grown-up's message; its button's action is made here, not in the page that asked,
     * whose scope is gone once the page is closed.
     */
    function showMessage(text, action) {
        snack.show(text, action, action === "Update" ? () => messageActions.downloadUpdate() : null)
    }
    /** A practice round over the home: a section's (`sectionKey`) or a list's (`list`: "mistakes", "saved"). */
    function openPractice(properties) {
        if (!root.homeShown())
            return
        pages.push(practicePage, properties.list ? { listKind: properties.list } : { sectionKey: properties.sectionKey })
    }
    /** A practice test of a kind ("mini", "verbal", "quantitative", "nonverbal" or "full") over the home. */
    function openTest(kind) {
        if (!root.homeShown())
            return
        pages.push(testPage, { kind: kind })
    }
    function openEditor(childId) {
        pages.push(editorPage, { childId: childId })
    }
    /** A child's full report over the grown-ups' pages. */
    function openReport(childId) {
        pages.push(reportPage, { childId: childId })
    }

    Loader {
        anchors.fill: parent
        visible: pages.depth === 0 || pages.busy
        sourceComponent: root_switch.screen === "intro" ? intro
                       : root_switch.screen === "picker" ? picker : home
    }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        visible: depth > 0
        readonly property int motionMs: Theme.calm() ? 0 : 220
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: pages.motionMs } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: pages.motionMs } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: pages.motionMs } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: pages.motionMs } }
    }

    // Out of sight to the right: what a practice screen draws, drawn once while the home is idle.
    PracticeWarmUp {
        id: warmUp
        objectName: "practice-warm-up"
        x: root.width + 40
        when: () => root.homeShown()
    }

    ParentalGateDialog {
        id: gate
        objectName: "gate"
        property var then: null
        onAnswered: passed => {
            const next = then
            then = null
            if (next)
                next(passed)
        }
    }

    SnackBar {
        id: snack
    }
    // A message's button may be pressed after the page that showed it has gone ("Update" once the
    // grown-up has left the hub), so its action runs on a controller that lives as long as the bar.
    ParentHub {
        id: messageActions
    }

    Component {
        id: intro
        IntroScreen {
            objectName: "intro"
            // The editor opens at once and the introduction is marked as seen without waiting for
            // it, so leaving the editor lands on the picker.
            onStartRequested: root.behindGate(() => {
                root.openEditor("")
                AppState.markIntroSeen()
            })
        }
    }
    Component {
        id: picker
        ProfilesScreen {
            objectName: "picker"
            onParentRequested: root.behindGate(() => { if (root.pickerShown()) pages.push(parentPage, { askForRating: true }) })
            onAddChildRequested: root.behindGate(() => { if (root.pickerShown()) root.openEditor("") })
        }
    }
    Component {
        id: home
        HomeScreen {
            objectName: "home"
            onParentRequested: root.behindGate(() => { if (root.homeShown()) pages.push(parentPage, { askForRating: true }) })
            onSectionRequested: sectionKey => root.openPractice({ sectionKey: sectionKey })
            onListRequested: kind => root.openPractice({ list: kind })
            onTestRequested: kind => root.openTest(kind)
            Component.onCompleted: warmUp.soon()
        }
    }
    Component {
        id: testPage
        TestScreen {
            objectName: "test"
            onCloseRequested: root.closePage()
            // The results take the test's place, so closing them goes back home.
            onFinished: outcome => pages.replace(resultsPage, { outcome: outcome })
        }
    }
    Component {
        id: resultsPage
        TestResultsScreen {
            objectName: "test-results"
            onCloseRequested: root.closePage()
        }
    }
    Component {
        id: practicePage
        PracticeScreen {
            objectName: "practice"
            onCloseRequested: root.closePage()
            // "Next round" and "Review my mistakes" start afresh in place of the round that ended.
            onReplaceRequested: properties => pages.replace(practicePage, properties)
        }
    }
    Component {
        id: editorPage
        ChildEditor {
            objectName: "editor"
            onDone: root.closePage()
            onCloseRequested: root.closePage()
            onMessage: text => snack.show(text)
        }
    }
    Component {
        id: parentPage
        ParentScreen {
            objectName: "parent"
            onEditRequested: childId => root.openEditor(childId)
            onReportRequested: childId => root.openReport(childId)
            onCloseRequested: root.closePage()
            onHelpRequested: pages.push(helpPage)
            onPrintRequested: pages.push(printPage)
            onSuggestionsRequested: pages.push(suggestionsPage)
            onLicencesRequested: pages.push(licencesPage)
            // Back to the first screen, which shows what an empty household sees.
            onDeletedAll: { if (pages.depth > 0) pages.clear(StackView.PopTransition) }
            onMessage: (text, action) => root.showMessage(text, action)
        }
    }
    Component {
        id: reportPage
        ProgressScreen {
            objectName: "report"
            onCloseRequested: root.closePage()
        }
    }
    Component {
        id: helpPage
        HelpAtHomeScreen {
            objectName: "help-page"
            onCloseRequested: root.closePage()
        }
    }
    Component {
        id: printPage
        PrintPracticeScreen {
            objectName: "print-page"
            onCloseRequested: root.closePage()
            onMessage: text => snack.show(text)
        }
    }
    Component {
        id: suggestionsPage
        SuggestionsScreen {
            objectName: "suggestions"
            onCloseRequested: root.closePage()
            onMessage: text => snack.show(text)
        }
    }
    Component {
        id: licencesPage
        LicencesScreen {
            objectName: "licences-page"
            onCloseRequested: root.closePage()
        }
    }
}
