// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Quorla

/**
 * Takes one picture with the desktop's camera. The picture stays in memory and goes straight to
 * the photo processing; nothing is written to the picture folder.
 */
DialogFrame {
    id: root

    signal captured(var image)
    signal failed()
    signal cancelled()

    property bool _finished: false

    function ask() {
        _finished = false
        open()
        camera.start()
    }
    function _end() {
        _finished = true
        camera.stop()
        close()
    }

    objectName: "camera"
    preferredWidth: 640
    padding: 20
    onClosed: if (!_finished) { camera.stop(); root.cancelled() }

    CaptureSession {
        camera: Camera {
            id: camera
            onErrorOccurred: (error, message) => { root._end(); root.failed() }
        }
        imageCapture: ImageCapture {
            id: capture
            onImageCaptured: (requestId, preview) => { root._end(); root.captured(preview) }
            onErrorOccurred: (requestId, error, message) => { root._end(); root.failed() }
        }
        videoOutput: viewfinder
    }

    contentItem: ColumnLayout {
        spacing: 14
        Text {
            text: "Take a photo"
            font.family: Theme.displayFont
            font.weight: Font.DemiBold
            font.pixelSize: 24
            color: Theme.onSurface
        }
        VideoOutput {
            id: viewfinder
            Layout.fillWidth: true
            Layout.preferredHeight: width * 3 / 4
            fillMode: VideoOutput.PreserveAspectCrop
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12
            TextAction {
                objectName: "camera-cancel"
                text: "Cancel"
                onClicked: root.close()
            }
            KeyButton {
                objectName: "camera-shoot"
                glyph: "photo_camera"
                text: "Take it"
                enabled: capture.readyForCapture
                onClicked: capture.capture()
            }
        }
    }
}
