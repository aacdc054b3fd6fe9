import QtQuick
import QtQuick.Controls
import Lumento
import "../elements/LMSettingsValues.js" as V
import "../../other/LMCommonFunctions.js" as LMF

// "Slideshow": the transition and its speed, the interval, order and hidden elements,
// and the background music with its list of files. The set-up pop-up of a slideshow
// edits the same settings.
LMSetting {
    id: set_slsh

    readonly property var animationValues: ["kenburns", "opacity", "x", "y", "rotation", "explosion", "implosion", "random"]
    readonly property var musicSuffixes: ["aac", "flac", "mp3", "ogg", "oga", "wav", "wma"]

    readonly property var pairs: [[interval, "slideshowTime"], [loop, "slideshowLoop"], [shuffle, "slideshowShuffle"],
                                  [hidestatusinfo, "slideshowHideLabels"], [hidewindowbuttons, "slideshowHideWindowButtons"],
                                  [includesub, "slideshowIncludeSubFolders"], [music_check, "slideshowMusic"],
                                  [music_shuffle, "slideshowMusicShuffle"]]
    readonly property var otherControls: [anim_check, anicombo, anispeed, music_volumevideos]

    // the staged music list and the one it was loaded with
    property var musicfiles: []
    property var storedMusicfiles: []
    onMusicfilesChanged: checkForChanges()

    // asks for music files; stands in for the dialog in tests
    property var openMusicFiles: (start, done) => LMCScriptsFilesPaths.openFilesFromDialog("Select", start, musicSuffixes, done)

    function speedText(p) {
        if (p > 14)
            return qsTranslate("slideshow", "immediately, without animation")
        if (p > 9)
            return qsTranslate("slideshow", "pretty fast animation")
        if (p > 4)
            return qsTranslate("slideshow", "not too fast and not too slow")
        return qsTranslate("slideshow", "very slow animation")
    }

    function load() {
        settingsLoaded = false
        const transition = V.clamp(LMCSettings.slideshowImageTransition, 0, 15)
        anim_check.loadAndSetDefault(LMCSettings.slideshowImageTransition > 0)
        anicombo.loadAndSetDefault(Math.max(0, animationValues.indexOf(LMCSettings.slideshowTypeAnimation)))
        anispeed.loadAndSetDefault(15 - transition)
        V.load(LMCSettings, pairs)
        music_volumevideos.loadAndSetDefault(V.clamp(LMCSettings.slideshowMusicVolumeVideos, 0, 2))
        // files missing now (an unplugged drive) stay listed, marked, until removed
        // an empty stored list reads as one empty path
        storedMusicfiles = Array.from(LMCSettings.slideshowMusicFiles).filter(f => f !== "")
        musicfiles = storedMusicfiles.slice()
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    // only what differs from what was loaded is written: an unknown animation or a
    // stored value out of range stays as stored
    function applyChanges() {
        if (anicombo.hasChanged())
            LMCSettings.slideshowTypeAnimation = animationValues[anicombo.currentIndex]
        if (anim_check.hasChanged() || anispeed.hasChanged())
            LMCSettings.slideshowImageTransition = anim_check.checked ? 15 - Math.round(anispeed.value) : 0
        V.apply(LMCSettings, pairs)
        if (music_volumevideos.hasChanged())
            LMCSettings.slideshowMusicVolumeVideos = music_volumevideos.currentIndex
        if (!LMF.areTwoListsEqual(musicfiles, storedMusicfiles)) {
            LMCSettings.slideshowMusicFiles = musicfiles
            storedMusicfiles = musicfiles.slice()
        }
        for (const c of otherControls)
            c.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]).concat(otherControls))
                || !LMF.areTwoListsEqual(musicfiles, storedMusicfiles)
    }

    function handleEscape() {
        anicombo.popup.close()
        music_volumevideos.popup.close()
        interval.acceptValue()
    }

    function moveMusicFile(i, by) {
        const j = i + by
        if (i < 0 || j < 0 || i >= musicfiles.length || j >= musicfiles.length)
            return
        const l = musicfiles.slice()
        const t = l[i]
        l[i] = l[j]
        l[j] = t
        musicfiles = l
    }

    function removeMusicFile(i) {
        if (i < 0 || i >= musicfiles.length)
            return
        const l = musicfiles.slice()
        l.splice(i, 1)
        musicfiles = l
    }

    function addMusicFiles() {
        const start = musicfiles.length === 0 ? LMCScriptsFilesPaths.getHomeDir()
                                              : LMCScriptsFilesPaths.getDir(musicfiles[musicfiles.length - 1])
        openMusicFiles(start, picked => {
            if (picked === undefined || picked === null || picked.length === 0)
                return
            set_slsh.musicfiles = set_slsh.musicfiles.concat(Array.from(picked))
        })
    }

    content: [
        LMText {
            x: -set_slsh.indentWidth
            width: set_slsh.contentWidth + set_slsh.indentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("settingsmanager", "These settings can also be adjusted when setting up a slideshow.")
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Animation")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The animation for switching images can be customized for slideshows.")
        },
        LMCheckBox {
            id: anim_check
            objectName: "anim_check"
            text: qsTranslate("settingsmanager", "Enable animations")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        Row {
            spacing: 10
            enabled: anim_check.checked
            LMText {
                height: anicombo.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "Animation:")
            }
            LMComboBox {
                id: anicombo
                objectName: "anicombo"
                model: [qsTranslate("slideshow", "Ken Burns effect"), qsTranslate("slideshow", "opacity"),
                        qsTranslate("settingsmanager", "along x-axis"), qsTranslate("settingsmanager", "along y-axis"),
                        qsTranslate("settingsmanager", "rotation"), qsTranslate("settingsmanager", "explosion"),
                        qsTranslate("settingsmanager", "implosion"), qsTranslate("settingsmanager", "choose one at random")]
                onCurrentIndexChanged: set_slsh.checkForChanges()
            }
        },
        Row {
            spacing: 10
            enabled: anim_check.checked
            LMText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("slideshow", "slow")
            }
            LMSlider {
                id: anispeed
                objectName: "anispeed"
                anchors.verticalCenter: parent.verticalCenter
                from: 0
                to: 15
                stepSize: 1
                snapMode: Slider.SnapAlways
                onValueChanged: set_slsh.checkForChanges()
            }
            LMText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("slideshow", "fast")
            }
        },
        LMText {
            objectName: "speedtext"
            width: set_slsh.contentWidth
            enabled: anim_check.checked
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("slideshow", "current speed") + ": <b>" + set_slsh.speedText(Math.round(anispeed.value)) + "</b>"
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                const transition = V.clamp(LMCSettings.getDefaultForSlideshowImageTransition(), 0, 15)
                anim_check.checked = transition > 0
                anicombo.currentIndex = Math.max(0, set_slsh.animationValues.indexOf(LMCSettings.getDefaultForSlideshowTypeAnimation()))
                anispeed.value = 15 - transition
                set_slsh.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Interval")
            helptext: qsTranslate("settingsmanager", "This determines how long Lumento waits before switching to the next image in the list.")
        },
        LMAdvancedSlider {
            id: interval
            objectName: "interval"
            width: set_slsh.contentWidth
            title: qsTranslate("settingsmanager", "interval:")
            minval: 1
            maxval: 300
            suffix: " s"
            onValueChanged: set_slsh.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, [[interval, "slideshowTime"]])
                set_slsh.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Loop")
            helptext: qsTranslate("settingsmanager", "When the end of the image list has been reached Lumento can go to the first image and keep going.")
        },
        LMCheckBox {
            id: loop
            objectName: "loop"
            text: qsTranslate("settingsmanager", "loop")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, [[loop, "slideshowLoop"]])
                set_slsh.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Shuffle")
            helptext: qsTranslate("settingsmanager", "The images can either be shown in their normal or a randomly shuffled order.")
        },
        LMCheckBox {
            id: shuffle
            objectName: "shuffle"
            text: qsTranslate("settingsmanager", "shuffle")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, [[shuffle, "slideshowShuffle"]])
                set_slsh.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Status info and window buttons")
            helptext: qsTranslate("settingsmanager", "The status info and the window buttons can either remain visible or be hidden during slideshows.")
        },
        LMCheckBox {
            id: hidestatusinfo
            objectName: "hidestatusinfo"
            text: qsTranslate("settingsmanager", "hide status info")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        LMCheckBox {
            id: hidewindowbuttons
            objectName: "hidewindowbuttons"
            text: qsTranslate("settingsmanager", "hide window buttons")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, [[hidestatusinfo, "slideshowHideLabels"], [hidewindowbuttons, "slideshowHideWindowButtons"]])
                set_slsh.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Include subfolders")
            helptext: qsTranslate("settingsmanager", "When starting a slideshow Lumento can also include images in subfolders.")
        },
        LMCheckBox {
            id: includesub
            objectName: "includesub"
            text: qsTranslate("settingsmanager", "include subfolders")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, [[includesub, "slideshowIncludeSubFolders"]])
                set_slsh.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Music files")
            helptext: qsTranslate("settingsmanager", "Lumento can play some background music while a slideshow is running. You can select an individual file or multiple files. Lumento will restart from the beginning once the end is reached. During videos the volume of the music can optionally be reduced.")
        },
        LMCheckBox {
            id: music_check
            objectName: "music_check"
            text: qsTranslate("settingsmanager", "enable music")
            onCheckedChanged: set_slsh.checkForChanges()
        },
        Column {
            id: musicont
            objectName: "musicont"
            spacing: 10
            clip: true
            enabled: music_check.checked

            Row {
                spacing: 10
                Item {
                    width: 20
                    height: 1
                }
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
                    onCurrentIndexChanged: set_slsh.checkForChanges()
                }
            }

            Rectangle {
                width: Math.min(500, set_slsh.contentWidth)
                height: 300
                color: "transparent"
                border.width: 1
                border.color: LMCLook.baseBorder

                LMTextL {
                    objectName: "nomusic"
                    anchors.centerIn: parent
                    font.weight: LMCLook.fontWeightBold
                    color: palette.disabled.text
                    text: qsTranslate("settingsmanager", "No music files selected")
                    opacity: set_slsh.musicfiles.length === 0 ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        NumberAnimation { duration: 200 }
                    }
                }

                ListView {
                    id: musiclist
                    objectName: "musiclist"
                    anchors.fill: parent
                    anchors.margins: 5
                    clip: true
                    spacing: 5
                    model: set_slsh.musicfiles
                    ScrollBar.vertical: LMVerticalScrollBar {}

                    delegate: Rectangle {
                        id: musicentry
                        required property string modelData
                        required property int index
                        readonly property bool missing: !LMCScriptsFilesPaths.doesItExist(modelData)

                        width: musiclist.width
                        height: 40
                        color: LMCLook.baseBorder

                        Column {
                            x: 5
                            width: parent.width - 10 - buttons.width
                            anchors.verticalCenter: parent.verticalCenter
                            LMText {
                                width: parent.width
                                elide: Text.ElideMiddle
                                textFormat: Text.PlainText
                                font.strikeout: musicentry.missing
                                text: LMCScriptsFilesPaths.getBasename(musicentry.modelData)
                            }
                            LMTextS {
                                width: parent.width
                                elide: Text.ElideMiddle
                                textFormat: Text.PlainText
                                text: LMCScriptsFilesPaths.getDir(musicentry.modelData)
                                      + (musicentry.missing ? "  (" + qsTranslate("settingsmanager", "file not found") + ")" : "")
                            }
                        }

                        Row {
                            id: buttons
                            x: parent.width - width
                            width: set_slsh.contentWidth > 300 ? 120 : 0
                            height: 40
                            clip: true
                            visible: width > 0
                            Behavior on width {
                                enabled: !LMCSettings.generalDisableAllAnimations
                                NumberAnimation { duration: 200 }
                            }

                            LMButtonIcon {
                                objectName: "musicup"
                                width: 40
                                height: 40
                                enabled: musicentry.index > 0
                                iconScale: 0.5
                                iconSource: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
                                tooltip: qsTranslate("settingsmanager", "Move file up one position")
                                onClicked: set_slsh.moveMusicFile(musicentry.index, -1)
                            }
                            LMButtonIcon {
                                objectName: "musicdown"
                                width: 40
                                height: 40
                                rotation: 180
                                enabled: musicentry.index < set_slsh.musicfiles.length - 1
                                iconScale: 0.5
                                iconSource: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
                                tooltip: qsTranslate("settingsmanager", "Move file down one position")
                                onClicked: set_slsh.moveMusicFile(musicentry.index, 1)
                            }
                            LMButtonIcon {
                                objectName: "musicremove"
                                width: 40
                                height: 40
                                iconScale: 0.35
                                iconSource: "image://svg/:/" + LMCLook.iconShade + "/x.svg"
                                tooltip: qsTranslate("settingsmanager", "Delete this file from the list")
                                onClicked: set_slsh.removeMusicFile(musicentry.index)
                            }
                        }
                    }
                }
            }

            LMButton {
                objectName: "addmusic"
                text: qsTranslate("settingsmanager", "Add music files")
                onClicked: set_slsh.addMusicFiles()
            }

            LMCheckBox {
                id: music_shuffle
                objectName: "music_shuffle"
                text: qsTranslate("settingsmanager", "shuffle order")
                onCheckedChanged: set_slsh.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, [[music_check, "slideshowMusic"], [music_shuffle, "slideshowMusicShuffle"]])
                music_volumevideos.currentIndex = V.clamp(LMCSettings.getDefaultForSlideshowMusicVolumeVideos(), 0, 2)
                set_slsh.musicfiles = []
                set_slsh.checkForChanges()
            }
        }
    ]
}
