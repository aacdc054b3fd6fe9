import QtQuick
import Lumento

// The colour-profile item: the cached profile of a still image, sRGB for an animation, a probe for a video.
LMText {
    id: csptxt

    required property Item statusinfo

    font.pointSize: LMCSettings.interfaceStatusInfoFontSize
    textFormat: Text.PlainText

    function lookup() {
        const cache = LMCConstants.colorProfileCache
        const key = LMCFileFolderModel.currentFileNoDelay
        if (cache[key] !== undefined) {
            text = cache[key]
            opacity = 1
        } else {
            text = "---"
            opacity = 0.5
        }
    }

    Component.onCompleted: lookup()

    Timer {
        id: loadVideoColorInfo
        interval: 1
        onTriggered: {
            const v = LMCScriptsColorProfiles.detectVideoColorProfile(LMCFileFolderModel.currentFileNoDelay)
            csptxt.opacity = 1
            csptxt.text = v !== "" ? v : qsTranslate("statusinfo", "unknown color profile")
        }
    }

    Connections {
        target: LMCConstants
        function onColorProfileCacheChanged() {
            csptxt.lookup()
        }
    }

    Connections {
        target: LMCFileFolderModel
        function onCurrentFileChanged() {
            const p = LMCFileFolderModel.currentFileNoDelay
            if (LMCScriptsImages.isMpvVideo(p) || LMCScriptsImages.isQtVideo(p)) {
                csptxt.opacity = 0.5
                loadVideoColorInfo.restart()
            } else if (LMCScriptsImages.isItAnimated(p)) {
                csptxt.opacity = 1
                csptxt.text = "sRGB"
            } else {
                csptxt.lookup()
            }
        }
    }

    LMStatusInfoMouseAreaModern { drag.target: csptxt.statusinfo }
}
