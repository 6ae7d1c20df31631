// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quorla

/** The themed drop-down: the same rounded box as a text field, with a list on the raised surface. */
ComboBox {
    id: root

    implicitHeight: 56
    leftPadding: 16
    rightPadding: 44
    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    font.pixelSize: 17

    contentItem: Text {
        text: root.displayText
        font: root.font
        color: Theme.onSurface
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Text {
        x: root.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        text: "expand_more"
        font.family: Theme.iconFont
        font.pixelSize: 24
        color: Theme.onSurfaceVariant
    }

    background: Rectangle {
        radius: 14
        color: root.hovered ? Theme.shade(Theme.surfaceLowest, Theme.dark ? 0.03 : -0.015) : Theme.surfaceLowest
        border.width: root.activeFocus || root.popup.visible ? 2 : 1
        border.color: root.activeFocus || root.popup.visible ? Theme.primary : Theme.outlineVariant
    }

    popup: Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 16, 360)
        padding: 8
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: 16
            color: Theme.surfaceHigh
            border.width: 1
            border.color: Theme.outlineVariant
        }
    }

    /** One entry of the list; `label` is what it shows. */
    component Entry: ItemDelegate {
        id: entry
        property string label
        property bool chosen: false
        text: label
        font.family: Theme.bodyFont
        font.weight: Font.DemiBold
        font.pixelSize: 17
        contentItem: Text {
            text: entry.label
            font: entry.font
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 10
            color: entry.highlighted ? Theme.alpha(Theme.primary, 0.14)
                 : entry.chosen ? Theme.alpha(Theme.primary, 0.08) : "transparent"
        }
    }
}
