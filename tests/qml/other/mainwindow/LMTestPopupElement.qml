import QtQuick
import Lumento

// The element of a pop-up frame that the frame makes from its file.
LMTemplate {
    elementId: "About"
    title: "About"
    function showing() { LMCConstants.modalAboutOpen = true; return true }
    function hiding() { LMCConstants.modalAboutOpen = false; return true }
}
