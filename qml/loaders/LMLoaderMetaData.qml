import QtQuick
import Lumento

// The metadata panel in the window, or its own window while it is popped out.
Loader {
    asynchronous: true
    sourceComponent: (LMCSettings.interfacePopoutMetadata || LMCWindowGeometry.metadataForcePopout) ? popoutComp : panelComp

    Component { id: panelComp; LMMetaDataModern {} }
    Component { id: popoutComp; LMMetaDataModernPopout {} }
}
