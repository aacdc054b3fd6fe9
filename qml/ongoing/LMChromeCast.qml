import QtQuick
import Lumento

// Keeps a connected casting device on the current file. The service casts the first
// file itself on connecting; this follows every later change.
Item {
    id: cast_top

    // the casting service and the folder model, replaced by stand-ins in tests
    property var _cast: LMCScriptsChromeCast
    property var _model: LMCFileFolderModel

    // a 0 ms timer: several changes in one pass of the event loop cast once
    Timer {
        id: castCurrent
        interval: 0
        onTriggered: cast_top._cast.castImage(cast_top._model.currentFile)
    }

    Connections {
        target: cast_top._model
        function onCurrentFileChanged() {
            if (cast_top._cast.connected)
                castCurrent.restart()
        }
    }

    Component.onDestruction: _cast.disconnect()
}
