// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorla

/**
 * A row of segments of which one is chosen. `options` holds {name, label}; each segment's key is
 * `keyPrefix` followed by its name.
 */
Rectangle {
    id: root

    property var options: []
    property string chosen
    property string keyPrefix
    signal picked(string name)

    implicitWidth: segmentRow.implicitWidth + 6
    implicitHeight: 46
    radius: 23
    color: Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outline

    Row {
        id: segmentRow
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: root.options
            delegate: AbstractButton {
                id: segment
                required property var modelData
                readonly property bool selected: root.chosen === String(modelData.name)
                objectName: root.keyPrefix + modelData.name
                implicitWidth: Math.max(64, label.implicitWidth + 40)
                implicitHeight: 40
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checked: selected
                onClicked: root.picked(String(modelData.name))
                background: Rectangle {
                    radius: 20
                    color: segment.selected ? Theme.primaryContainer
                         : segment.hovered ? Theme.alpha(Theme.primary, 0.08) : "transparent"
                }
                contentItem: Text {
                    id: label
                    text: segment.modelData.label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: 15
                    color: segment.selected ? Theme.onPrimaryContainer : Theme.onSurface
                }
            }
        }
    }
}
