// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/** The grown-ups' area: the children with their progress, a way to add another, and the practice sets. */
Rectangle {
    id: root

    signal editRequested(string childId)
    signal reportRequested(string childId)
    signal closeRequested()

    color: Theme.background
    Keys.onEscapePressed: root.closeRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: "For parents"
            backKey: "parent-back"
            onBack: root.closeRequested()
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: list
                width: Math.min(scroller.width - 32, Responsive.readingWidth(scroller.width))
                x: (scroller.width - width) / 2
                y: 16
                spacing: 10

                Text {
                    text: "Children"
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 18
                    color: Theme.onSurface
                }
                Repeater {
                    model: Household.children
                    delegate: ChildSummaryRow {
                        required property var modelData
                        Layout.fillWidth: true
                        child: modelData
                        onOpenReport: childId => root.reportRequested(childId)
                        onEdit: childId => root.editRequested(childId)
                    }
                }
                KeyButton {
                    objectName: "parent-add-child"
                    Layout.topMargin: 8
                    outlined: true
                    glyph: "person_add"
                    text: "Add a child"
                    onClicked: root.editRequested("")
                }
                OfflineCard {
                    objectName: "offline-card"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                }
            }
        }
    }
}
