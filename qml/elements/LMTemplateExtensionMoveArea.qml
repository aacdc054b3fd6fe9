import QtQuick
import Lumento

// A move area of the floating extension frames: drags the frame, hands clicks on to
// the extension's root and keeps wheel turns from the image below.
LMMouseArea {
    id: move_top

    // the frame's LMTemplateExtensionCaller
    property QtObject caller: null

    hoverEnabled: true
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    text: qsTranslate("LMTemplateExtensionFloating", "Click-and-drag to move.")

    onClicked: (mouse) => {
        if (caller !== null)
            caller.call(mouse.button === Qt.RightButton ? "rightClicked" : "leftClicked", mouse)
        mouse.accepted = true
    }
    onWheel: (wheel) => { wheel.accepted = true }
}
