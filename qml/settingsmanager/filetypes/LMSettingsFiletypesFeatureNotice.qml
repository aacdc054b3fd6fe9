import QtQuick
import Lumento

// Said where the build lacks what a page sets; the controls stay usable.
LMTextL {
    font.weight: LMCLook.fontWeightBold
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    textFormat: Text.PlainText
    text: ">> " + qsTranslate("settingsmanager", "This feature is not supported by your build of Lumento.")
}
