// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorla

/**
 * The form that creates and edits a child's profile. `childId` empty makes a new child. Closes
 * itself through `done` after a save or a delete; `closeRequested` is the back button, which drops
 * every change.
 */
StackPage {
    id: root

    property string childId: ""

    /** The profile was saved (its map) or deleted (null); the page can go. */
    signal done(var profile)
    signal closeRequested()
    /** A message for the grown-up, such as a picture that could not be used. */
    signal message(string text)

    Keys.onEscapePressed: root.closeRequested()

    ChildEditorForm {
        id: form
        childId: root.childId
        onSaved: profile => root.done(profile)
        onRemoved: root.done(null)
        onFailed: text => root.message(text)
    }

    ConfirmDialog {
        id: confirmDelete
        title: "Delete " + form.storedNickname + "?"
        text: "This removes the profile and all of its practice history from this device."
        confirmText: "Delete"
        onAnswered: yes => { if (yes) form.remove() }
    }

    DatePickerDialog {
        id: datePicker
        first: form.firstDate
        last: form.lastDate
        start: form.pickerStart
        onPicked: day => form.testDate = day
    }

    Loader {
        id: camera
        active: false
        source: "CameraDialog.qml"
        onLoaded: item.ask()
        Connections {
            target: camera.item
            function onCaptured(image) { form.useCameraImage(image); camera.active = false }
            function onFailed() { form.cameraFailed(); camera.active = false }
            function onCancelled() { camera.active = false }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: form.title
            backKey: "editor-back"
            titleKey: "editor-title"
            onBack: root.closeRequested()
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: fields.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: fields
                width: Math.min(scroller.width - 32, Responsive.readingWidth(scroller.width))
                x: (scroller.width - width) / 2
                y: 16
                spacing: 0

                FieldLabel { text: "Nickname"; Layout.bottomMargin: 4 }
                FormField {
                    id: nickname
                    objectName: "nickname"
                    Layout.fillWidth: true
                    maximumLength: 20
                    failed: form.nicknameError.length > 0
                    text: form.name
                    focus: true
                    inputMethodHints: Qt.ImhNoPredictiveText
                    Accessible.name: "Nickname"
                    onTextEdited: {
                        const typed = form.capitalisedAsTyped(form.name, text, cursorPosition)
                        if (typed !== text) {
                            const at = cursorPosition
                            text = typed
                            cursorPosition = at
                        }
                        form.name = text
                    }
                    onAccepted: form.save()
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.leftMargin: 4
                    Layout.rightMargin: 4
                    Text {
                        objectName: "nickname-help"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: form.nicknameError.length > 0 ? form.nicknameError
                                                            : "A first name or nickname. Please don't use a full name."
                        font.family: Theme.bodyFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 13
                        color: form.nicknameError.length > 0 ? Theme.error : Theme.onSurfaceVariant
                    }
                    Text {
                        objectName: "nickname-counter"
                        Layout.alignment: Qt.AlignTop
                        text: nickname.length + "/20"
                        font.family: Theme.bodyFont
                        font.pixelSize: 13
                        color: Theme.onSurfaceVariant
                    }
                }

                Text {
                    Layout.topMargin: 20
                    text: "Avatar"
                    font.family: Theme.displayFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 18
                    color: Theme.onSurface
                }
                Flow {
                    Layout.topMargin: 10
                    Layout.fillWidth: true
                    spacing: 12

                    AvatarChoice {
                        objectName: "avatar-photo"
                        visible: form.photo.length > 0
                        photo: form.photo
                        avatar: form.avatar
                        ringed: true
                        Accessible.name: "Photo"
                    }
                    Repeater {
                        model: Household.avatarKeys
                        delegate: AvatarChoice {
                            required property string modelData
                            objectName: "avatar-" + modelData
                            avatar: modelData
                            ringed: form.photo.length === 0 && form.avatar === modelData
                            Accessible.name: modelData
                            onChosen: form.chooseAvatar(modelData)
                        }
                    }
                }
                Flow {
                    Layout.topMargin: 14
                    Layout.fillWidth: true
                    spacing: 10
                    KeyButton {
                        objectName: "choose-photo"
                        outlined: true
                        glyph: "photo_library"
                        text: "Choose a photo"
                        enabled: !form.busy
                        onClicked: form.choosePhoto()
                    }
                    KeyButton {
                        objectName: "take-photo"
                        visible: form.canTakePhoto
                        outlined: true
                        glyph: "photo_camera"
                        text: "Take a photo"
                        enabled: !form.busy
                        onClicked: camera.active = true
                    }
                    TextAction {
                        objectName: "remove-photo"
                        visible: form.photo.length > 0
                        height: 52
                        glyph: "close"
                        text: "Remove photo"
                        onClicked: form.removePhoto()
                    }
                }
                Text {
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: "Photos stay on this device: they're never uploaded or shared."
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }

                RowLayout {
                    Layout.topMargin: 22
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 4
                        FieldLabel { text: "Grade" }
                        FormCombo {
                            id: grade
                            objectName: "grade"
                            Layout.fillWidth: true
                            model: Household.gradeKeys
                            displayText: Household.gradeLabel(form.grade)
                            currentIndex: Household.gradeKeys.indexOf(form.grade)
                            delegate: FormCombo.Entry {
                                required property string modelData
                                required property int index
                                objectName: "grade-" + modelData
                                width: grade.width - 16
                                label: Household.gradeLabel(modelData)
                                chosen: modelData === form.grade
                                highlighted: grade.highlightedIndex === index
                            }
                            onActivated: index => form.grade = Household.gradeKeys[index]
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 4
                        FieldLabel { text: "Test" }
                        FormCombo {
                            id: test
                            objectName: "test"
                            Layout.fillWidth: true
                            model: Household.tests
                            textRole: "name"
                            valueRole: "id"
                            displayText: Household.testName(form.test)
                            currentIndex: indexOfValue(form.test)
                            delegate: FormCombo.Entry {
                                required property var modelData
                                required property int index
                                objectName: "test-" + modelData.id
                                width: test.width - 16
                                label: modelData.name
                                chosen: modelData.id === form.test
                                highlighted: test.highlightedIndex === index
                            }
                            onActivated: index => form.test = Household.tests[index].id
                        }
                    }
                }

                RowLayout {
                    Layout.topMargin: 22
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        text: "event"
                        font.family: Theme.iconFont
                        font.pixelSize: 24
                        color: Theme.onSurfaceVariant
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: "Test date (optional)"
                            font.family: Theme.bodyFont
                            font.weight: Font.Bold
                            font.pixelSize: 16
                            color: Theme.onSurface
                        }
                        Text {
                            objectName: "test-date-text"
                            Layout.fillWidth: true
                            text: form.testDateText
                            font.family: Theme.bodyFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 14
                            color: Theme.onSurfaceVariant
                        }
                    }
                    IconAction {
                        objectName: "test-date-clear"
                        visible: form.testDate.length > 0
                        glyph: "close"
                        Accessible.name: "Clear the test date"
                        onClicked: form.clearTestDate()
                    }
                    IconAction {
                        objectName: "test-date-pick"
                        glyph: "calendar_month"
                        tint: Theme.primary
                        Accessible.name: "Choose the test date"
                        onClicked: datePicker.ask()
                    }
                }

                KeyButton {
                    objectName: "save-child"
                    Layout.topMargin: 28
                    Layout.fillWidth: true
                    text: "Save"
                    enabled: !form.busy
                    onClicked: form.save()
                }
                TextAction {
                    objectName: "delete-child"
                    visible: !form.isNew
                    Layout.topMargin: 12
                    Layout.alignment: Qt.AlignHCenter
                    glyph: "delete"
                    tint: Theme.error
                    text: "Delete this profile"
                    enabled: !form.busy
                    onClicked: confirmDelete.ask()
                }
            }
        }
    }

    component FieldLabel: Text {
        font.family: Theme.bodyFont
        font.weight: Font.Bold
        font.pixelSize: 13
        color: Theme.onSurfaceVariant
    }

    component AvatarChoice: Item {
        id: choice
        property alias avatar: picture.avatar
        property alias photo: picture.photo
        property bool ringed: false
        signal chosen()
        width: 52
        height: 52
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.checked: ringed
        Accessible.onPressAction: choice.chosen()
        Keys.onSpacePressed: choice.chosen()
        Keys.onReturnPressed: choice.chosen()
        Avatar {
            id: picture
            anchors.centerIn: parent
            size: choice.ringed ? 44 : 52
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.primary
            visible: choice.ringed
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.gold
            visible: choice.activeFocus
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: choice.chosen()
        }
    }
}
