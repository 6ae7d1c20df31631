// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** The home screen's pressable white card: a raised key with rounded corners and a short edge. */
PressKey {
    face: Theme.surfaceLowest
    radius: 22
    depth: 5
    padding: 14
    Accessible.role: Accessible.Button
}
