import QtQuick
import Lumento

// The corner bar of an animated image: play and pause, saving the frame on screen
// (while paused) and the arrow-key lock for stepping frames. It takes the left
// button only; other presses and the wheel reach the image.
Loader {
    id: ldr_top

    asynchronous: true
    active: LMCConstants.currentImageIsAnimated && LMCSettings.filetypesAnimatedControls

    sourceComponent: Item {
        id: controlitem

        parent: ldr_top.parent
        x: parent.width - width - 10
        y: parent.height - height - 10
        z: LMCConstants.currentZValue + 1
        width: cont_row.width
        height: cont_row.height

        Rectangle {
            anchors.fill: parent
            anchors.margins: -5
            color: palette.base
            opacity: 0.8
            radius: 5
            border.width: 1
            border.color: LMCLook.baseBorder
        }

        Row {
            id: cont_row

            LMControlBarButton {
                id: playpause
                objectName: "playpause"
                width: 30
                height: 30
                acceptedButtons: Qt.LeftButton
                icon: LMCConstants.animatedImageIsPlaying ? "pause.svg" : "play.svg"
                tooltip: qsTranslate("image", "Click to play/pause")
                onClicked: LMCNotify.playPauseAnimationVideo()
            }

            Item {
                id: saveframe
                objectName: "saveframe"
                y: (cont_row.height - height) / 2
                width: cont_row.height / 1.75 + 6
                height: width

                // disabled while playing, and with it its mouse area: presses go through
                Image {
                    id: saveframeicon
                    objectName: "saveframeicon"
                    x: 3
                    y: 3
                    height: saveframe.height - 6
                    width: height
                    enabled: !LMCConstants.animatedImageIsPlaying
                    opacity: enabled ? 0.75 : 0.25
                    Behavior on opacity {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        NumberAnimation { duration: 200 }
                    }
                    source: "image://svg/:/" + LMCLook.iconShade + "/remember.svg"
                    sourceSize: Qt.size(width, height)

                    LMMouseArea {
                        id: saveframemouse
                        objectName: "saveframemouse"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        //: The frame here refers to one of the images making up an animation of a gif or other animated image
                        tooltip: qsTranslate("image", "Save current frame to new file")
                        onClicked: LMCNotify.currentAnimatedSaveFrame()
                    }
                }
            }

            LMControlBarLock {
                objectName: "leftrightlock"
                y: (cont_row.height - height) / 2
                iconSize: cont_row.height / 2
                acceptedButtons: Qt.LeftButton
                checked: LMCSettings.filetypesAnimatedLeftRight
                tooltip: qsTranslate("image", "Lock left/right arrow keys to frame navigation")
                onToggled: LMCSettings.filetypesAnimatedLeftRight = !LMCSettings.filetypesAnimatedLeftRight
            }
        }
    }
}
