import QtQuick
import QtQuick.Controls
import Lumento
import "../other/LMCommonFunctions.js" as LMF

// "Slideshow setup": a working copy of the slideshow settings, loaded afresh at every
// show. Only starting stores it; Cancel and Escape drop it.
LMTemplate {
    id: setup_top

    elementId: "SlideshowSetup"
    title: qsTranslate("slideshow", "Slideshow setup")

    // the label column: as wide as the widest label, never below 100
    property int leftcolwidth: 100
    // the playlist being edited: full paths in playing order
    property var musicfiles: []

    // entry position and stored value belong together
    readonly property var animationValues: ["kenburns", "opacity", "x", "y", "rotation", "explosion", "implosion", "random"]
    readonly property var musicSuffixes: ["aac", "flac", "mp3", "ogg", "oga", "wav", "wma"]

    property alias interval_slider: interval_slider
    property alias animtype_combo: animtype_combo
    property alias transition_slider: transition_slider
    property alias transspeed_txt: transspeed_txt
    property alias loop_check: loop_check
    property alias shuffle_check: shuffle_check
    property alias subfolders_check: subfolders_check
    property alias quick_check: quick_check
    property alias winbut_check: winbut_check
    property alias music_check: music_check
    property alias music_volumevideos: music_volumevideos
    property alias music_shuffle: music_shuffle
    property alias musicont: musicont
    property alias music_view: music_view

    onButton1Changed: {
        if (button1 !== null)
            button1.text = qsTranslate("slideshow", "Start slideshow")
    }
    onButton2Changed: {
        if (button2 !== null)
            button2.text = button2.genericStringCancel
    }

    function button1Action() { startSlideshow() }
    function button2Action() { hide() }

    // The band of a slider position (1 slow … 15 at once).
    function speedBand(v) {
        if (v >= 15)
            return qsTranslate("slideshow", "immediately, without animation")
        if (v >= 10)
            return qsTranslate("slideshow", "pretty fast animation")
        if (v >= 5)
            return qsTranslate("slideshow", "not too fast and not too slow")
        return qsTranslate("slideshow", "very slow animation")
    }

    // A label grows the column to its own width once, then follows the column.
    function settleLabel(lbl) {
        if (lbl.implicitWidth > leftcolwidth)
            leftcolwidth = Math.ceil(lbl.implicitWidth)
        lbl.width = Qt.binding(() => setup_top.leftcolwidth)
    }

    function showing() {
        if (LMCFileFolderModel.currentIndex === -1 || LMCFileFolderModel.countMainView === 0)
            return false
        LMCConstants.modalSlideshowSetupOpen = true
        const a = animationValues.indexOf(LMCSettings.slideshowTypeAnimation)
        animtype_combo.currentIndex = a < 0 ? 0 : a
        interval_slider.loadAndSetDefault(LMCSettings.slideshowTime)
        transition_slider.loadAndSetDefault(15 - LMCSettings.slideshowImageTransition)
        transspeed_txt.speed = speedBand(transition_slider.value)
        loop_check.loadAndSetDefault(LMCSettings.slideshowLoop)
        shuffle_check.loadAndSetDefault(LMCSettings.slideshowShuffle)
        winbut_check.loadAndSetDefault(LMCSettings.slideshowHideWindowButtons)
        quick_check.loadAndSetDefault(LMCSettings.slideshowHideLabels)
        subfolders_check.loadAndSetDefault(LMCSettings.slideshowIncludeSubFolders)
        music_check.loadAndSetDefault(LMCSettings.slideshowMusic)
        music_volumevideos.loadAndSetDefault(LMCSettings.slideshowMusicVolumeVideos)
        music_shuffle.loadAndSetDefault(LMCSettings.slideshowMusicShuffle)
        musicfiles = LMCSettings.slideshowMusicFiles.filter(f => LMCScriptsFilesPaths.doesItExist(f))
        return true
    }

    function hiding() {
        closePopupMenuSpin()
        LMCConstants.modalSlideshowSetupOpen = false
        return true
    }

    function closePopupMenuSpin() {
        animtype_combo.popup.close()
        music_volumevideos.popup.close()
        interval_slider.acceptValue()
    }

    readonly property bool somethingOpen: animtype_combo.popup.visible || music_volumevideos.popup.visible
                                          || interval_slider.editMode

    function startSlideshow() {
        // a number being entered counts as entered
        if (interval_slider.editMode)
            interval_slider.saveDefault()
        LMCSettings.slideshowTypeAnimation = animationValues[Math.max(0, animtype_combo.currentIndex)]
        LMCSettings.slideshowTime = interval_slider.value
        LMCSettings.slideshowImageTransition = 15 - transition_slider.value
        LMCSettings.slideshowLoop = loop_check.checked
        LMCSettings.slideshowShuffle = shuffle_check.checked
        LMCSettings.slideshowHideWindowButtons = winbut_check.checked
        LMCSettings.slideshowHideLabels = quick_check.checked
        LMCSettings.slideshowIncludeSubFolders = subfolders_check.checked
        LMCSettings.slideshowMusic = music_check.checked
        LMCSettings.slideshowMusicVolumeVideos = music_volumevideos.currentIndex
        LMCSettings.slideshowMusicShuffle = music_shuffle.checked
        LMCSettings.slideshowMusicFiles = musicfiles
        // the hub refuses while a modal flag is set, and the control bar sets one
        hide()
        LMCNotify.loaderShow("SlideshowHandler")
        LMCNotify.loaderShow("SlideshowControls")
    }

    function moveMusicUp(i) {
        if (i <= 0 || i >= musicfiles.length)
            return
        const l = musicfiles.slice()
        const e = l.splice(i, 1)[0]
        l.splice(i - 1, 0, e)
        musicfiles = l
    }
    function moveMusicDown(i) {
        if (i < 0 || i >= musicfiles.length - 1)
            return
        const l = musicfiles.slice()
        const e = l.splice(i, 1)[0]
        l.splice(i + 1, 0, e)
        musicfiles = l
    }
    function removeMusic(i) {
        if (i < 0 || i >= musicfiles.length)
            return
        const l = musicfiles.slice()
        l.splice(i, 1)
        musicfiles = l
    }
    function musicStartFolder() {
        return musicfiles.length === 0 ? LMCScriptsFilesPaths.getHomeDir()
                                       : LMCScriptsFilesPaths.getDir(musicfiles[musicfiles.length - 1])
    }
    function addMusicFiles() {
        LMCScriptsFilesPaths.openFilesFromDialog("Select", musicStartFolder(), musicSuffixes, picked => {
            if (picked.length > 0)
                setup_top.musicfiles = setup_top.musicfiles.concat(picked)
        })
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (what !== "keyEvent" || !LMCConstants.modalSlideshowSetupOpen)
                return
            const key = (param !== undefined && param.length > 0) ? param[0] : undefined
            if (key === Qt.Key_Escape) {
                if (setup_top.somethingOpen)
                    setup_top.closePopupMenuSpin()
                else
                    setup_top.hide()
            } else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
                setup_top.startSlideshow()
            }
        }
    }

    content: [
        Column {
            id: col
            width: setup_top.width
            y: Math.max(0, (setup_top.availableHeight - height) / 2)
            spacing: 10

            readonly property int rowX: width / 2 - 1.5 * setup_top.leftcolwidth

            // interval
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "interval") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMAdvancedSlider {
                    id: interval_slider
                    objectName: "interval_slider"
                    anchors.verticalCenter: parent.verticalCenter
                    minval: 1
                    maxval: 300
                    suffix: " s"
                }
            }

            // animation
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "animation") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMComboBox {
                    id: animtype_combo
                    objectName: "animtype_combo"
                    anchors.verticalCenter: parent.verticalCenter
                    model: [qsTranslate("slideshow", "Ken Burns effect"), qsTranslate("slideshow", "opacity"),
                            qsTranslate("slideshow", "along x-axis"), qsTranslate("slideshow", "along y-axis"),
                            qsTranslate("slideshow", "rotation"), qsTranslate("slideshow", "explosion"),
                            qsTranslate("slideshow", "implosion"), qsTranslate("slideshow", "choose one at random")]
                }
            }

            // animation speed
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    id: speedlabel
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "animation speed") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                Column {
                    spacing: 10
                    Row {
                        spacing: 5
                        height: speedlabel.height
                        LMText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("slideshow", "slow")
                        }
                        LMSlider {
                            id: transition_slider
                            objectName: "transition_slider"
                            anchors.verticalCenter: parent.verticalCenter
                            height: speedlabel.height
                            extraSmall: true
                            from: 1
                            to: 15
                            stepSize: 1
                            tooltip: ""
                            onValueChanged: transspeed_txt.speed = setup_top.speedBand(value)
                        }
                        LMText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("slideshow", "fast")
                        }
                    }
                    LMText {
                        id: transspeed_txt
                        objectName: "transspeed_txt"
                        property string speed: ""
                        textFormat: Text.StyledText
                        text: qsTranslate("slideshow", "current speed") + ": <b>" + speed + "</b>"
                    }
                }
            }

            // looping
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "looping") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMCheckBox {
                    id: loop_check
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("slideshow", "loop over all files")
                }
            }

            // shuffle
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "shuffle") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMCheckBox {
                    id: shuffle_check
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("slideshow", "shuffle all files")
                }
            }

            // subfolders
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "subfolders") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMCheckBox {
                    id: subfolders_check
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("slideshow", "include images in subfolders")
                }
            }

            // status info
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "status info") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMCheckBox {
                    id: quick_check
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("slideshow", "hide status info during slideshow")
                }
            }

            // window buttons
            Row {
                x: col.rowX
                spacing: 15
                LMTextL {
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "window buttons") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                LMCheckBox {
                    id: winbut_check
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("slideshow", "hide window buttons during slideshow")
                }
            }

            // music
            Row {
                id: musicrow
                x: col.rowX
                spacing: 15
                LMTextL {
                    id: musiclabel
                    horizontalAlignment: Text.AlignRight
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("slideshow", "music") + ":"
                    Component.onCompleted: setup_top.settleLabel(this)
                }
                Column {
                    spacing: 10
                    LMCheckBox {
                        id: music_check
                        objectName: "music_check"
                        height: musiclabel.height
                        text: qsTranslate("slideshow", "enable music")
                    }

                    Column {
                        id: musicont
                        objectName: "musicont"
                        spacing: 5
                        clip: true
                        height: music_check.checked ? music_volumevideos.height + filescont.height + filesbut.height
                                                      + music_shuffle.height + 30 : 0
                        opacity: music_check.checked ? 1 : 0
                        visible: opacity > 0
                        Behavior on height {
                            enabled: !LMCSettings.generalDisableAllAnimations
                            NumberAnimation { duration: 200 }
                        }
                        Behavior on opacity {
                            enabled: !LMCSettings.generalDisableAllAnimations
                            NumberAnimation { duration: 150 }
                        }

                        readonly property int flowWidth: Math.max(0, setup_top.width - setup_top.leftcolwidth - musicrow.x - 15 - 10)

                        Row {
                            spacing: 5
                            Item { width: 30; height: 30 }
                            Flow {
                                width: musicont.flowWidth
                                spacing: 5
                                LMText {
                                    height: music_volumevideos.height
                                    verticalAlignment: Text.AlignVCenter
                                    text: qsTranslate("settingsmanager", "music volume during videos with audio:")
                                }
                                LMComboBox {
                                    id: music_volumevideos
                                    objectName: "music_volumevideos"
                                    model: [qsTranslate("settingsmanager", "mute"), qsTranslate("settingsmanager", "lower"),
                                            qsTranslate("settingsmanager", "leave unchanged")]
                                }
                            }
                        }

                        Rectangle {
                            id: filescont
                            width: Math.min(500, musicont.flowWidth)
                            height: 200
                            color: "transparent"
                            border.width: 2
                            border.color: LMCLook.baseBorder

                            LMTextL {
                                x: 10
                                width: filescont.width - 20
                                anchors.verticalCenter: parent.verticalCenter
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                font.weight: LMCLook.fontWeightBold
                                enabled: false
                                color: palette.disabled.text
                                text: qsTranslate("settingsmanager", "No music files selected")
                                opacity: setup_top.musicfiles.length === 0 ? 1 : 0
                                Behavior on opacity {
                                    enabled: !LMCSettings.generalDisableAllAnimations
                                    NumberAnimation { duration: 200 }
                                }
                            }

                            ListView {
                                id: music_view
                                objectName: "music_view"
                                x: 5
                                y: 5
                                width: filescont.width - 10
                                height: filescont.height - 10
                                orientation: ListView.Vertical
                                spacing: 5
                                clip: true
                                model: setup_top.musicfiles.length
                                ScrollBar.vertical: LMVerticalScrollBar { id: musicscroll }

                                delegate: Rectangle {
                                    id: musicdeleg
                                    required property int index
                                    readonly property string path: setup_top.musicfiles[index] !== undefined ? setup_top.musicfiles[index] : ""
                                    readonly property string fname: LMCScriptsFilesPaths.getBasename(path)
                                    readonly property string fpath: LMCScriptsFilesPaths.getDir(path)
                                    width: music_view.width - (musicscroll.visible ? musicscroll.width : 0)
                                    height: 40
                                    color: palette.alternateBase

                                    Column {
                                        x: 5
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: musicdeleg.width - musicbutrow.width - 10
                                        LMText {
                                            width: parent.width
                                            elide: Text.ElideMiddle
                                            textFormat: Text.PlainText
                                            text: musicdeleg.fname
                                            LMMouseArea {
                                                objectName: "delegnametip" + musicdeleg.index
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                // a tool tip is rich text
                                                text: LMF.escapeHtml(musicdeleg.fname)
                                            }
                                        }
                                        LMTextS {
                                            width: parent.width
                                            elide: Text.ElideMiddle
                                            textFormat: Text.PlainText
                                            text: musicdeleg.fpath
                                            LMMouseArea {
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                text: LMF.escapeHtml(musicdeleg.fpath)
                                            }
                                        }
                                    }

                                    Row {
                                        id: musicbutrow
                                        x: musicdeleg.width - width
                                        height: 40
                                        clip: true
                                        width: setup_top.width - 1.5 * setup_top.leftcolwidth > 300 ? 120 : 0
                                        visible: width > 0
                                        Behavior on width {
                                            enabled: !LMCSettings.generalDisableAllAnimations
                                            NumberAnimation { duration: 200 }
                                        }
                                        LMButtonIcon {
                                            objectName: "delegbutup" + musicdeleg.index
                                            width: 40
                                            height: 40
                                            iconScale: 0.5
                                            iconSource: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
                                            tooltip: qsTranslate("settingsmanager", "Move file up one position")
                                            enabled: musicdeleg.index > 0
                                            onClicked: setup_top.moveMusicUp(musicdeleg.index)
                                        }
                                        LMButtonIcon {
                                            objectName: "delegbutdown" + musicdeleg.index
                                            width: 40
                                            height: 40
                                            rotation: 180
                                            iconScale: 0.5
                                            iconSource: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
                                            tooltip: qsTranslate("settingsmanager", "Move file down one position")
                                            enabled: musicdeleg.index < setup_top.musicfiles.length - 1
                                            onClicked: setup_top.moveMusicDown(musicdeleg.index)
                                        }
                                        LMButtonIcon {
                                            objectName: "delegbutdel" + musicdeleg.index
                                            width: 40
                                            height: 40
                                            iconScale: 0.35
                                            iconSource: "image://svg/:/" + LMCLook.iconShade + "/x.svg"
                                            tooltip: qsTranslate("settingsmanager", "Delete this file from the list")
                                            onClicked: setup_top.removeMusic(musicdeleg.index)
                                        }
                                    }
                                }
                            }
                        }

                        LMButton {
                            id: filesbut
                            objectName: "filesbut"
                            text: qsTranslate("settingsmanager", "Add music files")
                            onClicked: setup_top.addMusicFiles()
                        }

                        LMCheckBox {
                            id: music_shuffle
                            text: qsTranslate("settingsmanager", "shuffle order")
                        }
                    }
                }
            }
        }
    ]
}
