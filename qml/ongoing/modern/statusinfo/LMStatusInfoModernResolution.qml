import QtQuick
import Lumento

// The resolution item: width x height of the picture on screen, or a mark while it is not the current file's.
Row {
    id: resolution

    required property Item statusinfo

    spacing: 2

    LMText {
        font.pointSize: LMCSettings.interfaceStatusInfoFontSize
        text: resolution.statusinfo.showsCurrentPicture ? LMCConstants.currentImageResolution.width
                                                        : resolution.statusinfo.notYetKnown
        LMStatusInfoMouseAreaModern { drag.target: resolution.statusinfo }
    }
    LMText {
        visible: resolution.statusinfo.showsCurrentPicture
        font.pointSize: LMCSettings.interfaceStatusInfoFontSize
        opacity: 0.7
        text: "x"
        LMStatusInfoMouseAreaModern { drag.target: resolution.statusinfo }
    }
    LMText {
        visible: resolution.statusinfo.showsCurrentPicture
        font.pointSize: LMCSettings.interfaceStatusInfoFontSize
        text: LMCConstants.currentImageResolution.height
        LMStatusInfoMouseAreaModern { drag.target: resolution.statusinfo }
    }
}
