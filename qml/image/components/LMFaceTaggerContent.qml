import QtQuick
import Lumento
import "LMOverlayMath.js" as LMOverlay

// What the face tagger shows and acts with, made by LMFaceTagger by file name: named as a
// type there, its name box and the controls it is made of would be compiled with the
// image view, before the first image.
Item {
    id: facetagger_top

    // the LMFaceTagger that made this
    required property Item tagger

    objectName: "facetaggertop"

    property var faceTags: []
    readonly property int threshold: 5
    property bool mouseDown: false
    property point mousePressed: Qt.point(-1, -1)
    property bool adjustedScale: false
    property real backupScale: 1
    // tagging runs on this slot
    property bool shown: false
    readonly property alias count: repeat.count
    readonly property alias marker: newmarker
    readonly property alias nameBox: whoisthis
    readonly property bool acting: tagger.isMainImage && shown

    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function toFrame(item, px, py) {
        return item.mapFromItem(tagger.toplevelItem, px, py)
    }

    function start() {
        // a second request would take the enlarged scale as the one to return to
        if (LMCConstants.faceTaggingMode)
            return
        if (!tagger._metadata.areFaceTagsSupported(tagger.imageSource)) {
            LMCNotify.showNotificationMessage(qsTranslate("unavailable", "Unavailable"),
                                              qsTranslate("unavailable", "This file type does not support face tags."))
            return
        }
        LMCNotify.showNotificationMessage(qsTranslate("facetagging", "Tagging faces"),
                                          qsTranslate("facetagging", "Face tagging mode activated. Click-and-drag to tag faces."))
        // the view ignores these once the flag is set
        LMCScriptsShortcuts.sendShortcutZoomReset()
        LMCScriptsShortcuts.sendShortcutRotateReset()
        LMCScriptsShortcuts.sendShortcutMirrorReset()
        LMCNotify.loaderOverrideVisibleItem("facetagger")
        LMCConstants.faceTaggingMode = true
        show()
    }

    function show() {
        adjustedScale = false
        const w = tagger.wrapper
        // the reset may still be moving the scale: finish it before keeping it
        if (tagger.scaleAnimation !== null && tagger.scaleAnimation.running) {
            const target = tagger.scaleAnimation.to
            tagger.scaleAnimation.stop()
            w.scale = target
        }
        const res = LMCConstants.currentImageResolution
        const d = LMCConstants.devicePixelRatio > 0 ? LMCConstants.devicePixelRatio : 1
        const aw = LMCConstants.availableWidth
        const ah = LMCConstants.availableHeight
        if (res.width > 0 && res.height > 0 && res.width / d < aw && res.height / d < ah) {
            backupScale = w.scale
            w.scale = Math.min(aw / res.width, ah / res.height)
            adjustedScale = true
        }
        shown = true
        LMCConstants.modalFaceTaggerOpen = true
        loadData()
    }

    function hide() {
        if (adjustedScale)
            tagger.wrapper.scale = backupScale
        closeBox()
        shown = false
        LMCConstants.faceTaggingMode = false
        LMCConstants.modalFaceTaggerOpen = false
    }

    function loadData() {
        repeatermodel.clear()
        faceTags = tagger._metadata.getFaceTags(tagger.imageSource)
        for (let i = 0; i < Math.floor(faceTags.length / 6); ++i)
            repeatermodel.append({ "index": i })
    }

    function write(tags) {
        if (!tagger._metadata.setFaceTags(tagger.imageSource, tags))
            LMCNotify.showNotificationMessage(qsTranslate("facetagging", "Face tags"),
                                              qsTranslate("facetagging", "The face tags could not be saved to this file."))
    }

    function updatePos() {
        const h = LMOverlay.dragAxis(newmarker.newX, newmarker.newWidth)
        const v = LMOverlay.dragAxis(newmarker.newY, newmarker.newHeight)
        newmarker.x = h.pos
        newmarker.width = h.size
        newmarker.y = v.pos
        newmarker.height = v.size
    }

    function dragTo(p) {
        newmarker.newX = mousePressed.x
        newmarker.newY = mousePressed.y
        newmarker.newWidth = p.x - mousePressed.x
        newmarker.newHeight = p.y - mousePressed.y
        updatePos()
    }

    function openBox() {
        whoisthis.open()
    }

    function closeBox() {
        whoisthis.isOpen = false
        mouseDown = false
        newmarker.visible = false
        tagger.forceActiveFocus()
    }

    function save() {
        if (!whoisthis.isOpen || !acting)
            return
        const w = width > 0 ? width : 1
        const h = height > 0 ? height : 1
        const tags = Array.from(faceTags)
        tags.push(Math.floor(tags.length / 6) + 1, newmarker.x / w, newmarker.y / h,
                  newmarker.width / w, newmarker.height / h, whoisthis.name)
        faceTags = tags
        write(tags)
        loadData()
        LMCNotify.currentFaceTagsReload()
        closeBox()
    }

    function deleteFaceTag(number) {
        if (!LMCConstants.faceTaggingMode)
            return
        const rest = LMOverlay.withoutTag(Array.from(faceTags), number)
        if (rest === null)
            return
        faceTags = rest
        write(rest)
        // the release that asked for it is still being handled
        Qt.callLater(loadData)
        LMCNotify.currentFaceTagsReload()
    }

    Component.onDestruction: {
        // a slot torn down while tagging must not leave the view locked
        if (shown) {
            LMCConstants.faceTaggingMode = false
            LMCConstants.modalFaceTaggerOpen = false
        }
    }

    // start and Escape
    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            if (!tagger.isMainImage)
                return
            if (what === "tagFaces") {
                facetagger_top.start()
            } else if (what === "keyEvent" && facetagger_top.shown && LMCConstants.faceTaggingMode
                       && args.length > 0 && args[0] === Qt.Key_Escape) {
                if (whoisthis.isOpen)
                    facetagger_top.closeBox()
                else
                    facetagger_top.hide()
            }
        }
    }

    Connections {
        target: LMCNotify
        enabled: facetagger_top.acting && LMCConstants.faceTaggingMode
        function onStopFaceTagging() {
            if (whoisthis.isOpen)
                facetagger_top.closeBox()
            else
                facetagger_top.hide()
        }
    }

    // drawing, and deleting by a click
    Connections {
        target: LMCNotify
        enabled: facetagger_top.acting && LMCConstants.faceTaggingMode && !whoisthis.visible
        function onMousePressed(modifiers, button, pos) {
            if (button !== Qt.LeftButton)
                return
            facetagger_top.mouseDown = true
            facetagger_top.mousePressed = facetagger_top.toFrame(facetagger_top, pos.x, pos.y)
        }
        function onMouseMove(x, y) {
            if (!facetagger_top.mouseDown)
                return
            const p = facetagger_top.toFrame(facetagger_top, Math.trunc(x), Math.trunc(y))
            if (LMOverlay.isDrag(facetagger_top.mousePressed, p, facetagger_top.threshold)) {
                facetagger_top.dragTo(p)
                newmarker.visible = true
            } else {
                newmarker.visible = false
            }
        }
        function onMouseReleased(modifiers, button, pos) {
            if (button !== Qt.LeftButton || !facetagger_top.mouseDown)
                return
            const p = facetagger_top.toFrame(facetagger_top, pos.x, pos.y)
            if (LMOverlay.isDrag(facetagger_top.mousePressed, p, facetagger_top.threshold)) {
                facetagger_top.dragTo(p)
                // a rectangle without area is no face
                if (newmarker.width >= 1 && newmarker.height >= 1) {
                    newmarker.visible = true
                    facetagger_top.openBox()
                    return
                }
                facetagger_top.mouseDown = false
                newmarker.visible = false
                return
            }
            facetagger_top.mouseDown = false
            newmarker.visible = false
            const i = LMOverlay.topmostTagAt(facetagger_top.faceTags, facetagger_top.width, facetagger_top.height, p)
            if (i !== -1)
                facetagger_top.deleteFaceTag(parseInt(facetagger_top.faceTags[6 * i], 10))
        }
    }

    // the buttons of the name box, under the image view's input area
    Connections {
        target: LMCNotify
        enabled: facetagger_top.acting && whoisthis.isOpen
        function onMouseReleased(modifiers, button, pos) {
            if (button !== Qt.LeftButton)
                return
            const which = whoisthis.buttonAt(tagger.toplevelItem, pos.x, pos.y)
            if (which === "save")
                facetagger_top.save()
            else if (which === "cancel")
                facetagger_top.closeBox()
        }
    }

    ListModel { id: repeatermodel }

    Repeater {
        id: repeat
        model: repeatermodel

        Item {
            id: facedeleg

            required property int index
            readonly property var curdata: facetagger_top.faceTags.slice(6 * index, 6 * (index + 1))
            property bool hovered: false

            objectName: "taggedface"
            x: facetagger_top.width * Number(curdata[1])
            y: facetagger_top.height * Number(curdata[2])
            width: facetagger_top.width * Number(curdata[3])
            height: facetagger_top.height * Number(curdata[4])

            Connections {
                target: LMCNotify
                enabled: facetagger_top.acting && !newmarker.visible && LMCConstants.faceTaggingMode
                function onMouseMove(x, y) {
                    const p = facedeleg.mapFromItem(tagger.toplevelItem, Math.trunc(x), Math.trunc(y))
                    facedeleg.hovered = LMOverlay.insideInclusive(p, 0, 0, facedeleg.width, facedeleg.height)
                }
            }

            Rectangle {
                id: bg
                anchors.fill: parent
                color: palette.base
                radius: Math.min(width / 2, 2)
                border.width: 5
                border.color: LMCLook.baseBorder
                opacity: facedeleg.hovered ? 0.8 : 0.4
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
            }

            LMTextXL {
                anchors.centerIn: bg
                text: "x"
                textFormat: Text.PlainText
                renderType: Text.QtRendering
                renderTypeQuality: Text.VeryHighRenderTypeQuality
                opacity: facedeleg.hovered ? 1 : 0
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
            }

            Item {
                id: labelcont
                x: (facedeleg.width - width) / 2
                y: facedeleg.height
                width: faceLabel.width + 14
                height: faceLabel.height + 10
                rotation: -LMCConstants.currentImageRotation

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: palette.base
                    opacity: 0.8
                }

                LMText {
                    id: faceLabel
                    objectName: "taggedname"
                    x: 7
                    y: 5
                    textFormat: Text.PlainText
                    renderType: Text.QtRendering
                    renderTypeQuality: Text.VeryHighRenderTypeQuality
                    font.pointSize: Math.max(0.5, LMCLook.fontSize / Math.max(LMCConstants.currentImageScale, 1e-6))
                    text: " " + facedeleg.curdata[5] + " "
                }
            }
        }
    }

    Rectangle {
        id: newmarker

        property int newX: x
        property int newY: y
        property int newWidth: width
        property int newHeight: height

        objectName: "newmarker"
        color: palette.base
        radius: Math.min(width / 2, 2)
        border.width: 5
        border.color: LMCLook.baseBorder
        opacity: 0.5
        visible: false
    }

    LMFaceTaggerNameBox {
        id: whoisthis
        // beside the tagger, so its fade does not act on the box
        parent: tagger
        adjustedScale: facetagger_top.adjustedScale
        wrapperScale: tagger.wrapper !== null ? tagger.wrapper.scale : 1
        onSaveRequested: facetagger_top.save()
        onCancelRequested: facetagger_top.closeBox()
    }
}
