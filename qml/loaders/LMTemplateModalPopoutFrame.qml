import QtQuick
import Lumento

// The window frame of one large pop-up while it is popped out, made by its
// LMLoaderPopupFrame by file name, like the in-window frame.
LMTemplateModalPopout {
    id: fr

    required property Item frameLoader

    readonly property bool _known: frameLoader._setFrame(fr)
    content: frameLoader._elementComponent()
    onContentLoaded: (el) => frameLoader._contentLoaded(el)
    showTopBottom: frameLoader.showTopBottom
    popInOutButton.visible: frameLoader.popInOutVisible
    defaultPopoutGeometry: frameLoader.popoutGeometry
    defaultPopoutMaximized: frameLoader.popoutMaximized
    onRectUpdated: (r) => frameLoader.popoutRectUpdated(r)
    onMaximizedUpdated: (m) => frameLoader.popoutMaximizedUpdated(m)
}
