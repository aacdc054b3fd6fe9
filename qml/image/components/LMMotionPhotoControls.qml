import QtQuick
import Lumento

// The corner bar of a motion photo: whether the next ones play by themselves, and
// play and pause of this one's video. It takes the left button only.
Loader {
    id: ldr_top

    asynchronous: true
    active: LMCConstants.currentImageIsMotionPhoto && LMCSettings.filetypesMotionPhotoPlayPause

    sourceComponent: Item {
        id: controlitem

        parent: ldr_top.parent
        x: parent.width - width - 10
        y: parent.height - height - 10
        z: LMCConstants.currentZValue + 1
        width: buttons.width
        height: buttons.height

        Rectangle {
            anchors.fill: parent
            color: palette.base
            border.width: 1
            border.color: LMCLook.baseBorder
            radius: 5
            opacity: 0.8
        }

        Row {
            id: buttons

            // the player reads the setting when it is made: the video on screen stays as it is
            LMControlBarButton {
                id: autoplay
                objectName: "autoplay"
                width: 30
                height: 30
                acceptedButtons: Qt.LeftButton
                hoverOpacity: LMCSettings.filetypesMotionAutoPlay ? 1 : 0.6
                iconOpacity: LMCSettings.filetypesMotionAutoPlay ? 1 : 0.5
                icon: LMCSettings.filetypesMotionAutoPlay ? "autoplay.svg" : "autoplay_off.svg"
                tooltip: qsTranslate("image", "Toggle autoplay")
                onClicked: LMCSettings.filetypesMotionAutoPlay = !LMCSettings.filetypesMotionAutoPlay
            }

            LMControlBarButton {
                id: playpause
                objectName: "playpause"
                width: 30
                height: 30
                acceptedButtons: Qt.LeftButton
                icon: LMCConstants.motionPhotoIsPlaying ? "pause.svg" : "play.svg"
                tooltip: qsTranslate("image", "Play/Pause motion photo")
                onClicked: LMCNotify.playPauseAnimationVideo()
            }
        }
    }
}
