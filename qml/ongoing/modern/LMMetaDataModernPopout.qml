import QtQuick
import QtQuick.Window
import Lumento

// The metadata panel in a window of its own. Its place and size live in the panel's
// settings; closing it brings the panel back into the main window.
Window {
    id: metadata_popout

    title: qsTranslate("actions", "Metadata") + " | Lumento"
    modality: Qt.NonModal
    minimumWidth: 400
    minimumHeight: 600
    color: "transparent"

    readonly property alias panel: metadata
    // the minimum size may resize the window before the stored geometry is applied
    property bool _geometryApplied: false

    LMMetaDataModern {
        id: metadata
        setVisible: true
        state: "popout"
        // "Reset size to default" resizes the window the panel fills
        onSizeResetToDefault: {
            metadata_popout.width = LMCSettings.metadataElementSize.width
            metadata_popout.height = LMCSettings.metadataElementSize.height
        }
    }

    onWidthChanged: {
        if (!_geometryApplied)
            return
        if (width !== LMCSettings.metadataElementSize.width)
            LMCSettings.metadataElementSize.width = width
        metadata.parentWidth = width
    }
    onHeightChanged: {
        if (!_geometryApplied)
            return
        if (height !== LMCSettings.metadataElementSize.height)
            LMCSettings.metadataElementSize.height = height
        metadata.parentHeight = height
    }
    onXChanged: {
        if (!_geometryApplied)
            return
        if (x !== LMCSettings.metadataElementPosition.x)
            LMCSettings.metadataElementPosition.x = x
    }
    onYChanged: {
        if (!_geometryApplied)
            return
        if (y !== LMCSettings.metadataElementPosition.y)
            LMCSettings.metadataElementPosition.y = y
    }
    onVisibilityChanged: (visibility) => {
        const max = visibility === Window.Maximized
        if (max !== LMCWindowGeometry.metadataMaximized)
            LMCWindowGeometry.metadataMaximized = max
    }

    onClosing: {
        if (!LMCConstants.lumentoShuttingDown)
            LMCSettings.interfacePopoutMetadata = false
        LMCConstants.metadataShowWhenReady = 1
    }

    Component.onCompleted: {
        x = LMCSettings.metadataElementPosition.x
        y = LMCSettings.metadataElementPosition.y
        width = LMCSettings.metadataElementSize.width
        height = LMCSettings.metadataElementSize.height
        metadata.parentWidth = width
        metadata.parentHeight = height
        _geometryApplied = true
        showNormal()
    }
}
