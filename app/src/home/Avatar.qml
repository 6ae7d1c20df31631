// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quorla

/** A child's round picture: the photo when there is one, otherwise the avatar's icon. */
Item {
    id: root

    property string avatar: "owl"
    property real size: 52
    property string photo: ""

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    AvatarPicture {
        id: picture
        objectName: "avatar-picture"
        anchors.fill: parent
        photo: root.photo
        visible: hasPicture
    }

    Rectangle {
        objectName: "avatar-icon-disc"
        anchors.fill: parent
        radius: width / 2
        visible: !picture.hasPicture
        color: Theme.primaryContainer

        Text {
            objectName: "avatar-icon"
            anchors.centerIn: parent
            text: Household.avatarIcon(root.avatar)
            font.family: Theme.iconFont
            font.pixelSize: 0.6 * root.size
            color: Theme.onPrimaryContainer
        }
    }
}
