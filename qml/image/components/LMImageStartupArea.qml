import QtQuick
import Lumento

// Catches the pointer until the first image is shown, above the start screen, whose
// own area takes over once this one is off. A touch goes on to the start screen while
// that is shown, which knows taps and swipes.
LMStartPointerArea {
    enabled: !LMCConstants.imageInitiallyLoaded
    passTouchOn: LMCSettings.generalInterfaceVariant === "modern" && LMCFileFolderModel.countMainView === 0
                 && LMCConstants.startupFilePath === ""
}
