// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** Asks for a time of day; `picked` gives minutes after midnight, cancelling gives nothing. */
DialogFrame {
    id: root

    signal picked(int minutes)

    function ask(minutes) {
        hours.currentIndex = Math.floor(minutes / 60) % 24
        mins.currentIndex = Math.round((minutes % 60) / 5) % 12
        open()
    }

    objectName: "time-picker"
    preferredWidth: 340

    component Wheel: Tumbler {
        id: wheel
        property int step: 1
        implicitWidth: 80
        implicitHeight: 180
        visibleItemCount: 3
        wrap: true
        delegate: Component {
            Text {
                id: number
                required property int index
                readonly property real displacement: Tumbler.displacement
                text: String(number.index * wheel.step).padStart(2, "0")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1 - Math.abs(number.displacement) / 2
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 34
                color: Math.abs(number.displacement) < 0.5 ? Theme.primary : Theme.onSurfaceVariant
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: "Remind me at"
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 24
            color: Theme.onSurface
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            Wheel {
                id: hours
                objectName: "time-hours"
                model: 24
            }
            Text {
                text: ":"
                font.family: Theme.displayFont
                font.pixelSize: 34
                color: Theme.onSurface
            }
            Wheel {
                id: mins
                objectName: "time-minutes"
                model: 12
                step: 5
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12
            TextAction {
                objectName: "time-cancel"
                text: "Cancel"
                onClicked: root.close()
            }
            KeyButton {
                objectName: "time-ok"
                text: "OK"
                onClicked: {
                    root.close()
                    root.picked(hours.currentIndex * 60 + mins.currentIndex * 5)
                }
            }
        }
    }
}
