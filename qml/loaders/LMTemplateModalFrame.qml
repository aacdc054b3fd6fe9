import QtQuick
import Lumento

// The in-window frame of one large pop-up, made by its LMLoaderPopupFrame by file name,
// so that the frames and their controls are compiled when a pop-up is first opened,
// not with the window. The loader hands itself over as the frame is created.
LMTemplateModal {
    id: fr

    required property Item frameLoader

    readonly property bool _known: frameLoader._setFrame(fr)
    content: frameLoader._elementComponent()
    onContentLoaded: (el) => frameLoader._contentLoaded(el)
    showTopBottom: frameLoader.showTopBottom
    customSizeSet: frameLoader.customSizeSet
    dontAnimateFirstShow: frameLoader.dontAnimateFirstShow
    popInOutButton.visible: frameLoader.popInOutVisible
}
