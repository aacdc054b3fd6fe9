import QtQuick
import QtQuick.Controls
import Lumento

// The bar of the video on show: play and pause, the times and a position slider,
// the volume (an icon that mutes and takes the wheel, and a slider above the bar)
// and the arrow-key lock for 5-second jumps. While the video plays and the pointer
// rests, the bar fades out completely.
Loader {
    id: ldr_top

    asynchronous: true
    active: LMCConstants.currentlyShowingVideo

    sourceComponent: LMDraggableControlBar {
        id: controlitem

        property bool mouseNotMovedRecently: false
        // the volume before the last mute, for this bar only
        property int backupVolume: -1
        readonly property int volume: LMCSettings.filetypesVideoVolume
        readonly property bool playing: LMCConstants.currentlyShowingVideoPlaying
        readonly property int duration: LMCConstants.currentlyShowingVideoDuration

        function setVolume(v) {
            LMCSettings.filetypesVideoVolume = Math.max(0, Math.min(100, Math.round(v)))
        }

        function muteUnmute() {
            if (volume === 0) {
                setVolume(backupVolume <= 0 ? 100 : backupVolume)
            } else {
                backupVolume = volume
                setVolume(0)
            }
        }

        function seekTo(seconds) {
            if (duration > 0)
                LMCNotify.currentVideoToPos(Math.floor(seconds))
        }

        function pointerMoved() {
            mouseNotMovedRecently = false
            resetMouseNotMovedRecently.restart()
        }

        loaderTop: ldr_top
        menu: rightclickmenu
        idle: mouseNotMovedRecently && playing
        contentHovered: playpausemouse.containsMouse || posslider.hovered || volumeiconmouse.containsMouse
                        || volumebg.containsMouse || volumeslider.hovered
        lockChecked: LMCSettings.filetypesVideoLeftRightJumpVideo
        lockTooltip: qsTranslate("image", "Lock left/right arrow keys to jumping forwards/backwards 5 seconds")
        lockMargin: 0
        lockIconSize: lockTextHeight
        lockIconOpacity: LMCSettings.filetypesVideoLeftRightJumpVideo ? 1 : 0.4
        onLockClicked: LMCSettings.filetypesVideoLeftRightJumpVideo = !LMCSettings.filetypesVideoLeftRightJumpVideo

        Timer {
            id: resetMouseNotMovedRecently
            interval: 2000
            running: true
            onTriggered: controlitem.mouseNotMovedRecently = true
        }

        Connections {
            target: LMCNotify
            function onMouseMove(x, y) { controlitem.pointerMoved() }
            function onCurrentVideoMuteUnmute() { controlitem.muteUnmute() }
        }

        Connections {
            target: LMCConstants
            function onCurrentlyShowingVideoPlayingChanged() { controlitem.pointerMoved() }
            function onCurrentlyShowingVideoPositionChanged() {
                if (!posslider.pressed)
                    posslider.value = Math.floor(LMCConstants.currentlyShowingVideoPosition)
            }
        }

        Image {
            id: playpause
            objectName: "playpause"
            anchors.verticalCenter: parent.verticalCenter
            height: 0.6 * controlitem.rowHeight
            width: height
            source: "image://svg/:/" + LMCLook.iconShade + (controlitem.playing ? "/pause.svg" : "/play.svg")
            sourceSize: Qt.size(width, height)

            LMMouseArea {
                id: playpausemouse
                objectName: "playpausemouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                tooltip: qsTranslate("image", "Click to play/pause")
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton)
                        controlitem.openMenu()
                    else
                        LMCNotify.playPauseAnimationVideo()
                }
            }
        }

        LMText {
            id: curtime
            objectName: "curtime"
            anchors.verticalCenter: parent.verticalCenter
            text: LMCScriptsImages.convertSecondsToPosition(LMCConstants.currentlyShowingVideoPosition)
        }

        // the video follows the handle while it is dragged; the value itself changes
        // only on release, so the playing position does not pull the handle back
        Slider {
            id: posslider
            objectName: "posslider"
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            from: 0
            to: controlitem.duration
            live: false
            Component.onCompleted: value = Math.floor(LMCConstants.currentlyShowingVideoPosition)
            onPositionChanged: {
                if (pressed && LMCConstants.currentlyShowingVideo)
                    controlitem.seekTo(position * controlitem.duration)
            }
            onPressedChanged: {
                if (pressed)
                    return
                controlitem.seekTo(value)
                ldr_top.forceActiveFocus()
            }
        }

        LMText {
            id: totaltime
            objectName: "totaltime"
            anchors.verticalCenter: parent.verticalCenter
            text: LMCScriptsImages.convertSecondsToPosition(controlitem.duration)
        }

        Image {
            id: volumeicon
            objectName: "volumeicon"
            anchors.verticalCenter: parent.verticalCenter
            height: 0.6 * controlitem.rowHeight
            width: height
            enabled: LMCConstants.currentlyShowingVideoHasAudio
            opacity: enabled ? 1 : 0.3
            source: "image://svg/:/" + LMCLook.iconShade + "/" + file
            sourceSize: Qt.size(width, height)

            readonly property string file: !LMCConstants.currentlyShowingVideoHasAudio ? "volume_noaudio.svg"
                                         : controlitem.volume === 0 ? "volume_mute.svg"
                                         : controlitem.volume <= 40 ? "volume_low.svg"
                                         : controlitem.volume <= 80 ? "volume_medium.svg"
                                         : "volume_high.svg"

            // as high as the row, and 10 px wider on each side; hover reaches disabled
            // items, so without a sound track the area takes nothing at all
            LMMouseArea {
                id: volumeiconmouse
                objectName: "volumeiconmouse"
                enabled: LMCConstants.currentlyShowingVideoHasAudio
                hoverEnabled: enabled
                x: -10
                y: -volumeicon.y
                width: volumeicon.width + 20
                height: volumeicon.height + 2 * volumeicon.y
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                tooltip: qsTranslate("image", "Volume:") + " " + controlitem.volume + "%<br>"
                         + qsTranslate("image", "Click to mute/unmute")
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton)
                        controlitem.openMenu()
                    else
                        controlitem.muteUnmute()
                }
                onEntered: volumecont.opacity = 1
                onExited: hideVolume.restart()
                onWheel: (wheel) => {
                    const step = volumeslider.wheelStepSize
                    controlitem.setVolume(controlitem.volume + (wheel.angleDelta.y > 0 ? step : -step))
                }
            }
        }

        Item { width: 1; height: 1 }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 0.75 * controlitem.height
            color: palette.text
        }

        Item { width: 1; height: 1 }

        overlay: Rectangle {
            id: volumecont
            objectName: "volumecont"
            x: volumeicon.x - 10
            y: -height
            width: volumeicon.width + 20
            height: 150
            radius: 5
            color: palette.base
            opacity: 0
            visible: opacity > 0 && LMCConstants.currentlyShowingVideoHasAudio
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }

            MouseArea {
                id: volumebg
                anchors.fill: parent
                hoverEnabled: true
                onExited: hideVolume.restart()
            }

            // turned over: full volume at the top, silence at the bottom
            LMSlider {
                id: volumeslider
                objectName: "volumeslider"
                orientation: Qt.Vertical
                rotation: 180
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                height: parent.height - 20
                from: 0
                to: 100
                value: 100 - controlitem.volume
                tooltip: controlitem.volume
                onMoved: controlitem.setVolume(100 - value)
            }

            Timer {
                id: hideVolume
                interval: 500
                onTriggered: {
                    if (!volumebg.containsMouse && !volumeiconmouse.containsMouse && !volumeslider.hovered)
                        volumecont.opacity = 0
                }
            }
        }

        LMMenu {
            id: rightclickmenu
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + (controlitem.playing ? "/pause.svg" : "/play.svg")
                text: controlitem.playing ? qsTranslate("image", "Pause video") : qsTranslate("image", "Play video")
                onTriggered: LMCNotify.playPauseAnimationVideo()
            }
            LMMenuItem {
                id: volmenuitem
                text: controlitem.volume === 0 ? qsTranslate("image", "Unmute") : qsTranslate("image", "Mute")
                onTriggered: LMCNotify.currentVideoMuteUnmute()
            }
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/padlock.svg"
                text: LMCSettings.filetypesVideoLeftRightJumpVideo ? qsTranslate("image", "Unlock arrow keys")
                                                                   : qsTranslate("image", "Lock arrow keys")
                onTriggered: LMCSettings.filetypesVideoLeftRightJumpVideo = !LMCSettings.filetypesVideoLeftRightJumpVideo
            }
            LMMenuSeparator {}
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
                text: qsTranslate("image", "Reset position")
                onTriggered: controlitem.requestReset()
            }
        }
    }
}
