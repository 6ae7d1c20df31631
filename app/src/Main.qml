// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** The one window: the boot screen, then the application or the start-up error. */
ApplicationWindow {
    id: window

    required property Boot boot

    title: "Quorla Gifted Test Prep"
    width: 1100
    height: 760
    minimumWidth: 360
    minimumHeight: 520
    visible: true
    color: Theme.background
    font.family: Theme.bodyFont

    BootScreen {
        anchors.fill: parent
        boot: window.boot
    }
}
