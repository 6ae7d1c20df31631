// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * A full-window page of the application's page stack. It paints the page background only while
 * something beneath can show through: while it fades in or out, and when it is not on a stack.
 * Standing alone on top it lets the window's own colour, the same, show instead: every frame then
 * fills the window once, not twice. On a computer that draws without a graphics processor one
 * full-window fill costs about a millisecond and a half of each frame.
 */
Rectangle {
    color: StackView.status === StackView.Active ? "transparent" : Theme.background
}
