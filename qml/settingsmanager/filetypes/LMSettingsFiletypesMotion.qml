import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "Motion/Live photos": which attached clips are looked for and how they are played.
LMSetting {
    id: set_moti

    readonly property var pairs: [[applelive, "filetypesLoadAppleLivePhotos"], [motionmicro, "filetypesLoadMotionPhotos"],
                                  [motionplaypause, "filetypesMotionPhotoPlayPause"], [motionspace, "filetypesMotionSpacePause"]]

    function load() {
        settingsLoaded = false
        V.load(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        V.apply(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]))
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Motion/Live photos")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Both Apple and Android devices can connect a short video clip to photos. Apple refers to this as Apple Live Photo, and Google refers to it as Motion Photo (or sometimes Micro Video). Apple stores small video files next to the image files that have the same filename but different file ending. Android embeds these video files in the image file. If the former is enabled, Lumento will hide the video files from the file list and automatically load them when the connected image file is loaded. If the latter is enabled Lumento will try to extract and show the video file once the respective image file is loaded. All of this is done asynchronously and should not cause any slowdown. Lumento can also show a small play/pause button in the bottom right corner of the window, and it can force the space bar to always play/pause the detected video.")
        },
        LMSettingsFiletypesFeatureNotice {
            objectName: "notice"
            width: set_moti.contentWidth
            visible: !LMCScriptsConfig.isMotionPhotoSupportEnabled()
        },
        LMCheckBox {
            id: applelive
            objectName: "applelive"
            text: qsTranslate("settingsmanager", "Look for Apple Live Photos")
            onCheckedChanged: set_moti.checkForChanges()
        },
        LMCheckBox {
            id: motionmicro
            objectName: "motionmicro"
            text: qsTranslate("settingsmanager", "Look for Google Motion Photos")
            onCheckedChanged: set_moti.checkForChanges()
        },
        Item {
            width: 1
            height: 1
        },
        LMCheckBox {
            id: motionplaypause
            objectName: "motionplaypause"
            text: qsTranslate("settingsmanager", "Show small play/pause/autoplay button in bottom right corner of window")
            onCheckedChanged: set_moti.checkForChanges()
        },
        LMCheckBox {
            id: motionspace
            objectName: "motionspace"
            text: qsTranslate("settingsmanager", "Always use space key to play/pause videos")
            onCheckedChanged: set_moti.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, set_moti.pairs)
                set_moti.checkForChanges()
            }
        }
    ]
}
