// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * The grown-ups' gate as a modal dialog. `answered` comes exactly once per opening: true for the
 * right product, false for cancel, closing from outside or the third wrong answer.
 */
DialogFrame {
    id: root

    signal answered(bool passed)

    property ParentalGate gate: null

    function ask() {
        gate = gateComponent.createObject(root)
        open()
    }

    preferredWidth: 420

    onOpened: answerField.forceActiveFocus()
    onClosed: if (gate && !gate.done) gate.cancel()

    Component {
        id: gateComponent
        ParentalGate {
            onFinished: passed => {
                root.close()
                root.answered(passed)
                destroy()
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 12

        Text {
            text: "Grown-ups only"
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 24
            color: Theme.onSurface
        }
        Text {
            text: "To continue, please answer:"
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: 15
            color: Theme.onSurfaceVariant
        }
        Text {
            objectName: "gate-question"
            text: root.gate ? root.gate.question : ""
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 32
            color: Theme.onSurface
        }
        FormField {
            id: answerField
            objectName: "gate-answer"
            Layout.fillWidth: true
            placeholderText: "Answer"
            failed: root.gate ? root.gate.error.length > 0 : false
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            text: root.gate ? root.gate.answer : ""
            onTextEdited: if (root.gate) root.gate.answer = text
            onAccepted: if (root.gate) root.gate.check()
        }
        Text {
            objectName: "gate-error"
            visible: text.length > 0
            text: root.gate ? root.gate.error : ""
            font.family: Theme.bodyFont
            font.weight: Font.Bold
            font.pixelSize: 13
            color: Theme.error
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 12
            TextAction {
                objectName: "gate-cancel"
                text: "Cancel"
                onClicked: if (root.gate) root.gate.cancel()
            }
            KeyButton {
                objectName: "gate-ok"
                text: "Continue"
                onClicked: if (root.gate) root.gate.check()
            }
        }
    }
}
