// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorla

/** The child's practice tests, newest first, or a word on how to take one. */
ColumnLayout {
    id: root

    /** The report of the child (`ChildReport`). */
    property ChildReport childReport

    spacing: 8

    Text {
        text: "Practice tests"
        font.family: Theme.displayFont
        font.weight: Font.DemiBold
        font.pixelSize: 18
        color: Theme.onSurface
    }
    Text {
        objectName: "no-tests"
        visible: !root.childReport || root.childReport.tests.length === 0
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: root.childReport ? root.childReport.noTestsText : ""
        font.family: Theme.bodyFont
        font.pixelSize: 14
        color: Theme.onSurfaceVariant
    }
    Repeater {
        model: root.childReport ? root.childReport.tests : []
        delegate: RowLayout {
            id: entry
            required property var modelData
            objectName: modelData.key
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                implicitWidth: 48
                implicitHeight: 48
                radius: 24
                color: Theme.secondaryContainer
                Text {
                    anchors.centerIn: parent
                    text: entry.modelData.badge
                    font.family: Theme.bodyFont
                    font.weight: Font.ExtraBold
                    font.pixelSize: 13
                    color: Theme.onSecondaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "test-title"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: entry.modelData.title
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: Theme.onSurface
                }
                Text {
                    objectName: "test-subtitle"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: entry.modelData.subtitle
                    font.family: Theme.bodyFont
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }
            }
        }
    }
}
