import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "Videos": playback behaviour, the preferred back end (offered only when both are
// built in, but loaded and written either way) and the thumbnail tool.
LMSetting {
    id: set_vide

    readonly property var pairs: [[vid_autoplay, "filetypesVideoAutoplay"], [vid_loop, "filetypesVideoLoop"],
                                  [videojump, "filetypesVideoLeftRightJumpVideo"], [videospace, "filetypesVideoSpacePause"]]
    readonly property bool bothBackends: LMCScriptsConfig.isMPVSupportEnabled() && LMCScriptsConfig.isVideoQtSupportEnabled()

    function _spreadBackend(list, stage) {
        const first = list.length > 0 ? list[0] : ""
        if (stage) {
            vid_qtmult.checked = first === "qt"
            vid_libmpv.checked = first === "mpv"
        } else {
            vid_qtmult.loadAndSetDefault(first === "qt")
            vid_libmpv.loadAndSetDefault(first === "mpv")
        }
    }

    function load() {
        settingsLoaded = false
        V.load(LMCSettings, pairs)
        _spreadBackend(LMCSettings.filetypesVideoBackend, false)
        videothumb.loadAndSetDefault(LMCSettings.filetypesVideoThumbnailer === "" ? 0 : 1)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        V.apply(LMCSettings, pairs)
        // a stored order this row cannot show stays until one is picked
        if (vid_qtmult.hasChanged() || vid_libmpv.hasChanged())
            LMCSettings.filetypesVideoBackend = vid_libmpv.checked ? ["mpv", "qt"] : ["qt", "mpv"]
        if (videothumb.hasChanged())
            LMCSettings.filetypesVideoThumbnailer = videothumb.currentIndex === 1 ? "ffmpegthumbnailer" : ""
        vid_qtmult.saveDefault()
        vid_libmpv.saveDefault()
        videothumb.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]).concat([vid_qtmult, vid_libmpv, videothumb]))
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Videos")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can treat video files the same as image files, as long as the respective video formats are enabled. There are a few settings available for managing how videos behave in Lumento: Whether they should autoplay when loaded, whether they should loop from the beginning when the end is reached, whether to prefer libmpv (if available) or Qt for video playback, and which video thumbnail generator to use.")
        },
        LMCheckBox {
            id: vid_autoplay
            objectName: "vid_autoplay"
            spacing: 10
            text: qsTranslate("settingsmanager", "Autoplay")
            onCheckedChanged: set_vide.checkForChanges()
        },
        LMCheckBox {
            id: vid_loop
            objectName: "vid_loop"
            spacing: 10
            text: qsTranslate("settingsmanager", "Loop")
            onCheckedChanged: set_vide.checkForChanges()
        },
        LMCheckBox {
            id: videojump
            objectName: "videojump"
            spacing: 10
            text: qsTranslate("settingsmanager", "Always use left/right arrow keys to jump back/ahead in videos")
            onCheckedChanged: set_vide.checkForChanges()
        },
        LMCheckBox {
            id: videospace
            objectName: "videospace"
            spacing: 10
            text: qsTranslate("settingsmanager", "Always use space key to play/pause videos")
            onCheckedChanged: set_vide.checkForChanges()
        },
        LMSettingsSeparator {},
        Row {
            objectName: "backendrow"
            spacing: 10
            visible: set_vide.bothBackends
            LMText {
                height: vid_qtmult.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "Multimedia backend:")
            }
            LMRadioButton {
                id: vid_qtmult
                objectName: "vid_qtmult"
                text: "Qt Multimedia"
                onCheckedChanged: set_vide.checkForChanges()
            }
            LMRadioButton {
                id: vid_libmpv
                objectName: "vid_libmpv"
                text: "libmpv"
                onCheckedChanged: set_vide.checkForChanges()
            }
        },
        Row {
            spacing: 10
            LMText {
                height: videothumb.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "Video thumbnail generator:")
            }
            LMComboBox {
                id: videothumb
                objectName: "videothumb"
                model: ["------", "ffmpegthumbnailer"]
                onCurrentIndexChanged: set_vide.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, set_vide.pairs)
                set_vide._spreadBackend(LMCSettings.getDefaultForFiletypesVideoBackend(), true)
                videothumb.currentIndex = LMCSettings.getDefaultForFiletypesVideoThumbnailer() === "" ? 0 : 1
                set_vide.checkForChanges()
            }
        }
    ]
}
