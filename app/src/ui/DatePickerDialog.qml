// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * A month calendar for choosing one day between `first` and `last` (both "yyyy-MM-dd"). Opens on
 * the month of `start`; `picked` carries the chosen day, and closing without one changes nothing.
 */
DialogFrame {
    id: root

    property string first
    property string last
    property string start

    signal picked(string day)

    property int year: 2026
    property int month: 0 // 0-based, as the calendar counts

    function iso(y, m, d) {
        return y + "-" + String(m + 1).padStart(2, "0") + "-" + String(d).padStart(2, "0")
    }
    function ask() {
        const parts = start.split("-")
        year = Number(parts[0])
        month = Number(parts[1]) - 1
        open()
    }
    readonly property string monthStart: iso(year, month, 1)
    readonly property string monthEnd: iso(year, month, 31)
    readonly property bool canGoBack: monthStart > first
    readonly property bool canGoOn: monthEnd < last

    function step(by) {
        let m = month + by
        year += Math.floor(m / 12)
        month = ((m % 12) + 12) % 12
    }

    objectName: "date-picker"
    padding: 20

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            IconAction {
                objectName: "date-previous"
                enabled: root.canGoBack
                glyph: "chevron_left"
                Accessible.name: "Previous month"
                onClicked: root.step(-1)
            }
            Text {
                objectName: "date-month"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Qt.locale("en_US").standaloneMonthName(root.month, Locale.LongFormat) + " " + root.year
                font.family: Theme.displayFont
                font.weight: Font.DemiBold
                font.pixelSize: 20
                color: Theme.onSurface
            }
            IconAction {
                objectName: "date-next"
                enabled: root.canGoOn
                glyph: "chevron_right"
                Accessible.name: "Next month"
                onClicked: root.step(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: Qt.locale("en_US")
            delegate: Text {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.bodyFont
                font.weight: Font.Bold
                font.pixelSize: 13
                color: Theme.onSurfaceVariant
            }
        }

        MonthGrid {
            id: grid
            Layout.fillWidth: true
            month: root.month
            year: root.year
            locale: Qt.locale("en_US")
            delegate: Rectangle {
                id: cell
                required property var model
                readonly property string day: root.iso(model.year, model.month, model.day)
                readonly property bool inRange: model.month === root.month && day >= root.first && day <= root.last
                readonly property bool chosen: day === root.start
                objectName: "day-" + day
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                color: chosen ? Theme.primary : dayArea.containsMouse && inRange ? Theme.alpha(Theme.primary, 0.12) : "transparent"
                opacity: model.month === root.month ? 1 : 0
                Text {
                    anchors.centerIn: parent
                    text: cell.model.day
                    font.family: Theme.bodyFont
                    font.weight: cell.model.today ? Font.ExtraBold : Font.DemiBold
                    font.pixelSize: 15
                    color: cell.chosen ? Theme.onPrimary : cell.inRange ? Theme.onSurface : Theme.alpha(Theme.onSurface, 0.3)
                }
                MouseArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: cell.inRange
                    onClicked: {
                        root.close()
                        root.picked(cell.day)
                    }
                }
            }
        }

        TextAction {
            objectName: "date-cancel"
            Layout.alignment: Qt.AlignRight
            text: "Cancel"
            onClicked: root.close()
        }
    }
}
