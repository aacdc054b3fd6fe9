import QtQuick
import Lumento

// The metadata panel in a window of its own; the panel fills the window.
LMPopoutWindow {
    id: metadata_popout

    readonly property alias panel: metadata

    title: qsTranslate("actions", "Metadata") + " | Lumento"
    positionSetting: "metadataElementPosition"
    sizeSetting: "metadataElementSize"
    maximizedGeometry: "metadataMaximized"
    popoutSetting: "interfacePopoutMetadata"
    showWhenReadyConstant: "metadataShowWhenReady"

    LMMetaDataModern {
        id: metadata
        setVisible: true
        state: "popout"
        parentWidth: metadata_popout.elementWidth
        parentHeight: metadata_popout.elementHeight
        // "Reset size to default" resizes the window the panel fills
        onSizeResetToDefault: metadata_popout.applyStoredSize()
    }
}
