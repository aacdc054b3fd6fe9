import QtQuick
import Lumento

// One large pop-up: its element in the in-window frame, or in a window of its own
// while it is popped out. A change of that answer re-creates frame and element; the
// new frame shows itself when the element's open flag is still set.
//
// A member gives the element, the inputs of the choice and its window's store
// entries; its element calls adopt(this) when it completes.
Loader {
    id: ldr_top

    property Component element: null
    // The element's file, in place of element: compiled when the frame is first made.
    // A type named in element is compiled with the window, before the first image.
    property url elementSource: ""
    // the element made from elementSource, once made; null again when it goes
    property Item popup: null
    // an element made from elementSource, adopted, as it completes
    signal elementCompleted(Item el)

    // made once, kept outside any property: it is made while a frame's binding runs
    readonly property var _sourced: ({ component: null })
    function _elementComponent() {
        if (element !== null)
            return element
        if (_sourced.component === null && elementSource.toString() !== "")
            _sourced.component = Qt.createComponent(elementSource, Component.PreferSynchronous, ldr_top)
        return _sourced.component
    }
    function _contentLoaded(el) {
        if (element !== null || el === null)
            return
        adopt(el)
        popup = el
        elementCompleted(el)
    }

    // the element's pop-out setting and the store's forcing flag
    property bool popoutSetting: false
    property bool forcePopout: false
    // the integrated variant puts the element into a window of its own
    property bool popoutWhenIntegrated: true
    readonly property bool poppedOut: popoutSetting || forcePopout
                                      || (popoutWhenIntegrated && LMCSettings.generalInterfaceVariant === "integrated")

    property rect popoutGeometry: Qt.rect(0, 0, 0, 0)
    property bool popoutMaximized: false
    signal popoutRectUpdated(var r)
    signal popoutMaximizedUpdated(var m)

    property bool showTopBottom: true
    property bool customSizeSet: false
    property bool dontAnimateFirstShow: false
    property bool popInOutVisible: true

    // The frame whose element is being created. The element completes before its
    // frame does, so each frame announces itself from a property initializer.
    property var frame: null
    function _setFrame(fr) {
        frame = fr
        return true
    }

    // Frame to element: bindings; element to frame: copies, once, but for the title,
    // which follows a change of language.
    function adopt(el) {
        const fr = frame
        el.button1 = Qt.binding(() => fr.button1)
        el.button2 = Qt.binding(() => fr.button2)
        el.button3 = Qt.binding(() => fr.button3)
        el.bottomLeft = Qt.binding(() => fr.bottomLeft)
        el.popInOutButton = Qt.binding(() => fr.popInOutButton)
        // the window frame's area is its content item
        el.frameArea = Qt.binding(() => fr.contentItem !== undefined ? fr.contentItem : fr)
        el.availableHeight = Qt.binding(() => fr.contentHeight)
        fr.elementId = el.elementId
        fr.title = Qt.binding(() => el.title)
        fr.letElementHandleClosing = el.letMeHandleClosing
        fr.bottomLeftContent = el.bottomLeftContent
    }

    anchors.fill: parent
    active: false
    asynchronous: false

    // The frames by file name: a type named here would be compiled with the window,
    // with every control of the frames, before the first image. A change of the answer
    // re-creates the frame (a loader that is not active keeps the choice for later).
    function _frameSource() {
        return poppedOut ? Qt.resolvedUrl("LMTemplateModalPopoutFrame.qml") : Qt.resolvedUrl("LMTemplateModalFrame.qml")
    }
    property bool _completed: false
    Component.onCompleted: {
        _completed = true
        setSource(_frameSource(), { "frameLoader": ldr_top })
    }
    onPoppedOutChanged: {
        if (_completed)
            setSource(_frameSource(), { "frameLoader": ldr_top })
    }
}
