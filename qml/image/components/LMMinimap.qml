import QtQuick
import Lumento

// A small copy of the zoomed main image with the visible part marked: a click moves
// the view there, dragging the mark moves the view along. Bright for two seconds
// after the zoom or the position changes, or while hovered; faint otherwise.
Rectangle {
    id: minimap_top

    readonly property bool newerEngine: LMCScriptsConfig.isQtAtLeast6_5()
    // the older engine draws no border line: the picture sits in a frame of 3 px
    readonly property int frameSize: newerEngine ? 0 : 6

    readonly property bool minimapNeeded: LMCConstants.currentImageScale > LMCConstants.currentImageDefaultScale * 1.01
                                          && (LMCConstants.currentVisibleContentSize.width > LMCConstants.availableWidth
                                              || LMCConstants.currentVisibleContentSize.height > LMCConstants.availableHeight)
                                          && !LMCConstants.slideshowRunning && !LMCConstants.showingPhotoSphere
    property bool minimapActive: false
    readonly property bool containsMouse: movemouse.containsMouse || minimapmouse.containsMouse || navmouse.containsMouse

    readonly property int box: boxFor(LMCSettings.imageviewMinimapSizeLevel)

    property alias img: img
    property alias highlight_rect: highlight_rect
    property alias rightclickmenu: rightclickmenu
    property alias minimapmouse: minimapmouse
    property alias navmouse: navmouse
    property alias minimapMakeDeactive: minimapMakeDeactive

    function boxFor(level) {
        if (level === 4)
            return 650
        if (level === 3)
            return 450
        if (level === 2)
            return 250
        if (level === 1)
            return 125
        return 75
    }

    // a running timer keeps the deadline of its first start
    function activate() {
        minimapActive = true
        if (!minimapMakeDeactive.running)
            minimapMakeDeactive.start()
    }

    // the path encoded as the full image's is, so "#", "?" and "&" reach the provider
    function pictureSource(path) {
        return path === "" ? "" : "image://mipmap/" + LMCScriptsFilesPaths.toPercentEncoding(path)
    }

    // a click at a point of the picture brings it to the middle of the view
    function clickAt(px, py) {
        if (img.width <= 0 || img.height <= 0)
            return
        LMCNotify.currentFlickableAnimateContentPosChange(px / img.width, py / img.height)
    }

    x: LMCConstants.availableWidth - width - 50
    y: LMCConstants.availableHeight - height - 50
    width: img.width + frameSize
    height: img.height + frameSize

    opacity: !minimapNeeded ? 0 : ((minimapActive || containsMouse) ? 1 : 0.2)
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200; easing.type: Easing.Linear }
    }

    color: palette.base
    border.width: newerEngine ? 1 : 0
    border.color: LMCLook.baseBorder
    z: LMCConstants.currentZValue

    Item {
        id: containerItemForAnchors
        x: (minimap_top.width - width) / 2
        y: (minimap_top.height - height) / 2
        width: img.width + minimap_top.frameSize
        height: img.height + minimap_top.frameSize
    }

    LMShadowEffect {
        masterItem: minimap_top
        z: LMCConstants.currentZValue
    }

    Connections {
        target: LMCConstants
        function onCurrentImageScaleChanged() { minimap_top.activate() }
        function onCurrentVisibleAreaXChanged() { minimap_top.activate() }
        function onCurrentVisibleAreaYChanged() { minimap_top.activate() }
    }

    Timer {
        id: minimapMakeDeactive
        interval: 2000
        repeat: false
        onTriggered: minimap_top.minimapActive = false
    }

    LMText {
        anchors.centerIn: containerItemForAnchors
        color: palette.text
        text: qsTranslate("image", "Minimap")
        visible: (img.source.toString() === "" || img.status !== Image.Ready) && LMCSettings.interfaceMinimapPopout
    }

    // the frame ring of the older engine drags the minimap
    MouseArea {
        id: movemouse
        anchors.fill: containerItemForAnchors
        enabled: !minimap_top.newerEngine
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: LMCSettings.interfaceMinimapPopout ? Qt.ArrowCursor : Qt.SizeAllCursor
        drag.target: LMCSettings.interfaceMinimapPopout ? undefined : minimap_top
    }

    MouseArea {
        id: minimapmouse
        anchors.fill: containerItemForAnchors
        anchors.margins: minimap_top.newerEngine ? 0 : 5
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        cursorShape: Qt.PointingHandCursor
        drag.target: LMCSettings.interfaceMinimapPopout ? undefined : minimap_top
        onClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) {
                const p = minimapmouse.mapToItem(img, mouse.x, mouse.y)
                minimap_top.clickAt(p.x, p.y)
            } else if (mouse.button === Qt.RightButton) {
                rightclickmenu.popup()
            }
        }
        onWheel: (wheel) => {
            if (!LMCSettings.interfaceMinimapPopout) {
                wheel.accepted = false
                return
            }
            const top = LMGlobalItems.toplevelItem
            const pos = top !== null ? minimapmouse.mapToItem(top, wheel.x, wheel.y) : Qt.point(wheel.x, wheel.y)
            LMCNotify.mouseWheel(pos, wheel.angleDelta, wheel.modifiers)
        }
    }

    LMMenu {
        id: rightclickmenu
        LMMenuItem {
            text: qsTranslate("image", "Very small minimap")
            onTriggered: LMCSettings.imageviewMinimapSizeLevel = 0
        }
        LMMenuItem {
            text: qsTranslate("image", "Small minimap")
            onTriggered: LMCSettings.imageviewMinimapSizeLevel = 1
        }
        LMMenuItem {
            text: qsTranslate("image", "Normal minimap")
            onTriggered: LMCSettings.imageviewMinimapSizeLevel = 2
        }
        LMMenuItem {
            text: qsTranslate("image", "Large minimap")
            onTriggered: LMCSettings.imageviewMinimapSizeLevel = 3
        }
        LMMenuItem {
            text: qsTranslate("image", "Very large minimap")
            onTriggered: LMCSettings.imageviewMinimapSizeLevel = 4
        }
        LMMenuSeparator {}
        LMMenuItem {
            text: qsTranslate("image", "Hide minimap")
            onTriggered: LMCSettings.imageviewShowMinimap = false
        }
    }

    Image {
        id: img
        objectName: "img"
        x: minimap_top.frameSize / 2
        y: minimap_top.frameSize / 2
        sourceSize: Qt.size(minimap_top.box, minimap_top.box)
        fillMode: Image.PreserveAspectFit
        source: ""
        cache: false
        asynchronous: true
        clip: true

        Rectangle {
            id: highlight_rect
            objectName: "highlight_rect"
            color: "#BB000000"
            opacity: 0.7
            border.width: 2
            border.color: "black"
            radius: 2
            visible: minimap_top.minimapNeeded

            x: img.width * LMCConstants.currentVisibleAreaX
            y: img.height * LMCConstants.currentVisibleAreaY
            width: img.width * LMCConstants.currentVisibleAreaWidthRatio
            height: img.height * LMCConstants.currentVisibleAreaHeightRatio

            // back to following the view, wherever the drag ended
            function followView() {
                x = Qt.binding(() => img.width * LMCConstants.currentVisibleAreaX)
                y = Qt.binding(() => img.height * LMCConstants.currentVisibleAreaY)
            }

            onXChanged: {
                if (navmouse.drag.active && img.width > 0)
                    LMCNotify.currentFlickableSetContentX(Math.trunc(LMCConstants.currentVisibleContentSize.width * (x / img.width)))
            }
            onYChanged: {
                if (navmouse.drag.active && img.height > 0)
                    LMCNotify.currentFlickableSetContentY(Math.trunc(LMCConstants.currentVisibleContentSize.height * (y / img.height)))
            }

            MouseArea {
                id: navmouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.SizeAllCursor
                drag.target: highlight_rect
                drag.onActiveChanged: {
                    if (drag.active) {
                        highlight_rect.x = highlight_rect.x
                        highlight_rect.y = highlight_rect.y
                    } else {
                        highlight_rect.followView()
                        LMCNotify.currentFlickableReturnToBounds()
                    }
                }
                onCanceled: highlight_rect.followView()
            }
        }
    }

    // The file on screen. A start-up file is shown before its folder is listed, and no
    // other image is displayed when the listing comes.
    function shownFile() {
        return LMCFileFolderModel.currentFile !== "" ? LMCFileFolderModel.currentFile : LMCConstants.currentImageSource
    }

    // The loader is asynchronous: a start-up file can be on screen before the minimap
    // exists, and it would stay without a picture until the next image.
    Component.onCompleted: {
        if (LMCConstants.currentImageSource !== "")
            img.source = minimap_top.pictureSource(minimap_top.shownFile())
    }

    Connections {
        target: LMCNotify
        function onNewImageHasBeenDisplayed() {
            img.source = minimap_top.pictureSource(minimap_top.shownFile())
        }
    }
}
