import QtQuick
import Lumento
import "../image/imageitems/LMImageItemFunctions.js" as LMIF

// What lies behind everything in the modern window: real or full transparency, a grab
// of the screen, a solid colour or a picture, under a veil of the accent colour. All
// of it is assigned by setBackground(), never bound, and changes only at its next run.
Item {
    id: mwbg

    anchors.fill: parent

    // The window colour waits for the window's first frame: given to the still
    // transparent window before it is exposed, an opaque colour leaves it black.
    property bool windowDrawn: false
    property var pendingWindowColor: undefined

    function setWindowColor(c) {
        if (windowDrawn)
            LMGlobalItems.rootWindow.color = c
        else
            pendingWindowColor = c
    }

    function setBackground() {
        const win = LMGlobalItems.rootWindow
        if (win === null) {
            waitForRoot.restart()
            return
        }
        // creating the look installs the palette whose base colour is read below
        void LMCLook.iconShade

        const overlayColor = LMCSettings.interfaceBackgroundCustomOverlay
                             ? LMCSettings.interfaceBackgroundCustomOverlayColor : mwbg.palette.base

        if (LMCSettings.interfaceBackgroundSolid) {
            bgimage.source = ""
            overlay.color = overlayColor
            overlay.opacity = 1
        } else if (LMCSettings.interfaceBackgroundImageUse) {
            const path = LMCSettings.interfaceBackgroundImagePath
            if (path !== "")
                bgimage.source = LMIF.fullImageUrl(path)
            if (LMCSettings.interfaceBackgroundImageScale)
                bgimage.fillMode = Image.PreserveAspectFit
            else if (LMCSettings.interfaceBackgroundImageScaleCrop)
                bgimage.fillMode = Image.PreserveAspectCrop
            else if (LMCSettings.interfaceBackgroundImageStretch)
                bgimage.fillMode = Image.Stretch
            else if (LMCSettings.interfaceBackgroundImageCenter)
                bgimage.fillMode = Image.Pad
            else
                bgimage.fillMode = Image.Tile
            setWindowColor(overlayColor)
            overlay.color = overlayColor
            overlay.opacity = 0.8
        } else if (LMCSettings.interfaceBackgroundImageScreenshot && LMCConstants.startupHaveScreenshots) {
            const n = LMCScriptsOther.getCurrentScreen(Qt.point(win.x + win.width / 2, win.y + win.height / 2))
            bgimage.source = LMIF.fullImageUrl(LMCScriptsFilesPaths.getApplicationCacheDir() + "/screenshots/" + n + ".jpg")
            bgimage.fillMode = Image.PreserveAspectCrop
            overlay.color = overlayColor
            overlay.opacity = 0.8
        } else if (LMCSettings.interfaceBackgroundFullyTransparent) {
            console.warn("Window background set to full transparency!")
            bgimage.source = ""
            overlay.opacity = 0
            setWindowColor("transparent")
        } else {
            if (LMCSettings.interfaceBackgroundImageScreenshot)
                console.warn("Error: The screenshots could not be taken. Falling back to real transparency for the background.")
            bgimage.source = ""
            overlay.color = overlayColor
            overlay.opacity = 0.8
            setWindowColor("transparent")
        }
    }

    Image {
        id: bgimage
        objectName: "bgimage"
        anchors.fill: parent
    }

    Rectangle {
        id: overlay
        objectName: "overlay"
        anchors.fill: parent
    }

    Timer {
        id: waitForRoot
        interval: 10
        onTriggered: mwbg.setBackground()
    }

    Timer {
        id: resetBG
        objectName: "resetBG"
        interval: 500
        onTriggered: mwbg.setBackground()
    }

    Connections {
        target: LMGlobalItems.rootWindow
        enabled: !mwbg.windowDrawn
        function onFrameSwapped() {
            mwbg.windowDrawn = true
            if (mwbg.pendingWindowColor !== undefined) {
                LMGlobalItems.rootWindow.color = mwbg.pendingWindowColor
                mwbg.pendingWindowColor = undefined
            }
        }
    }

    Connections {
        target: LMCSettings
        function onInterfaceAccentColorChanged() { resetBG.restart() }
        function onInterfaceBackgroundSolidChanged() { resetBG.restart() }
        function onInterfaceBackgroundFullyTransparentChanged() { resetBG.restart() }
        function onInterfaceBackgroundImageUseChanged() { resetBG.restart() }
        function onInterfaceBackgroundImagePathChanged() { resetBG.restart() }
        function onInterfaceBackgroundImageScaleChanged() { resetBG.restart() }
        function onInterfaceBackgroundImageScaleCropChanged() { resetBG.restart() }
        function onInterfaceBackgroundImageStretchChanged() { resetBG.restart() }
        function onInterfaceBackgroundImageCenterChanged() { resetBG.restart() }
        function onInterfaceBackgroundImageScreenshotChanged() { resetBG.restart() }
        function onInterfaceBackgroundCustomOverlayChanged() { resetBG.restart() }
        function onInterfaceBackgroundCustomOverlayColorChanged() { resetBG.restart() }
    }

    Component.onCompleted: setBackground()
}
