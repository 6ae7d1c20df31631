// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** The splash while the start-up runs, then a 450 ms cross-fade to the application or the error. */
Item {
    id: root

    required property Boot boot

    readonly property int fadeMs: 450

    SplashScreen {
        objectName: "splash"
        anchors.fill: parent
        opacity: root.boot.status === Boot.Status.waiting ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: root.fadeMs } }
    }

    Loader {
        anchors.fill: parent
        active: root.boot.status === Boot.Status.failed
        opacity: active ? 1 : 0
        visible: active
        Behavior on opacity { NumberAnimation { duration: root.fadeMs } }
        sourceComponent: StartupErrorScreen {
            objectName: "error"
            message: root.boot.error
        }
    }

    Loader {
        id: app
        anchors.fill: parent
        active: root.boot.status === Boot.Status.ready
        opacity: active ? 1 : 0
        visible: active
        Behavior on opacity { NumberAnimation { duration: root.fadeMs } }
        sourceComponent: QuorlaApp {
            objectName: "app"
            // Its background only covers the splash while the two cross-fade; after that the
            // window's own colour, the same, shows, and no frame fills the window twice.
            color: app.opacity < 1 ? Theme.background : "transparent"
        }
    }
}
