import QtQuick
import QtQuick3D
import Lumento

// A 360-degree panorama wrapped around the inside of a sphere, seen by a camera at its
// centre: drags and view steps turn the camera, zoom steps narrow or widen its field
// of view, and a slideshow sweeps it slowly around the horizon.
Item {
    id: sphere

    // inputs, bound by the display slot (width and height are the slot's)
    property string imageSource: ""
    property bool isMainImage: false

    property real azimuth: 180
    property real elevation: 0
    property real fieldOfView: 90
    // the smoothing of direct writes (drag, pinch); off until the item is complete
    property int aniDuration: 0
    readonly property int aniSpeed: Math.max(15 - LMCSettings.slideshowImageTransition, 1) * 30
    property int aniDirection: -1

    // computed once, for the file the item was created for
    property url textureSource: ""
    readonly property int stepDuration: LMCSettings.generalDisableAllAnimations ? 0 : 200

    readonly property alias animatedAzimuth: animatedAzimuth
    readonly property alias animatedElevation: animatedElevation
    readonly property alias animatedFieldOfView: animatedFieldOfView
    readonly property alias panHint: leftrightani
    readonly property alias panOnCompleted: panOnCompleted
    readonly property alias sweepLeft: kb_left
    readonly property alias sweepRight: kb_right
    readonly property alias dragArea: dragArea

    onImageSourceChanged: {
        if (imageSource !== "" && String(textureSource) === "")
            textureSource = LMCScriptsImages.sphereTextureUrl(imageSource)
    }

    function clampFov(v) { return Math.max(3, Math.min(150, v)) }
    function clampElevation(v) { return Math.max(-90, Math.min(90, v)) }

    function zoom(dir) {
        leftrightani.stop()
        animatedFieldOfView.stop()
        animatedFieldOfView.from = fieldOfView
        if (dir === "in")
            animatedFieldOfView.to = clampFov(fieldOfView - 20)
        else if (dir === "out")
            animatedFieldOfView.to = clampFov(fieldOfView + 20)
        else
            animatedFieldOfView.to = 90
        animatedFieldOfView.restart()
    }

    function moveView(dir) {
        leftrightani.stop()
        const vertical = dir === "up" || dir === "down" || dir === "reset"
        const horizontal = dir === "left" || dir === "right" || dir === "reset"
        if (vertical)
            animatedElevation.stop()
        if (horizontal)
            animatedAzimuth.stop()
        animatedElevation.from = elevation
        animatedAzimuth.from = azimuth
        if (dir === "up") {
            animatedElevation.to = clampElevation(elevation + fieldOfView / 5)
        } else if (dir === "down") {
            animatedElevation.to = clampElevation(elevation - fieldOfView / 5)
        } else if (dir === "left") {
            animatedAzimuth.to = azimuth + fieldOfView / 3
        } else if (dir === "right") {
            animatedAzimuth.to = azimuth - fieldOfView / 3
        } else if (dir === "reset") {
            // the way back always shows, also with animations off
            animatedElevation.to = 0
            animatedAzimuth.to = 180
            for (const ani of [animatedElevation, animatedAzimuth]) {
                ani.duration = 500
                ani.easing.type = Easing.OutBack
            }
        } else {
            return
        }
        if (vertical)
            animatedElevation.restart()
        if (horizontal)
            animatedAzimuth.restart()
    }

    function startPanHintTimer() {
        if (!panOnCompleted.running && !LMCConstants.slideshowRunning && LMCSettings.filetypesPhotoSpherePanOnLoad)
            panOnCompleted.start()
    }

    function pauseSweeps() {
        if (kb_left.running)
            kb_left.pause()
        if (kb_right.running)
            kb_right.pause()
    }

    // 0 the left sweep, 1 the right one, anything else none
    function chooseSweep(direction) {
        const pick = direction === 0 ? kb_left : (direction === 1 ? kb_right : null)
        if (pick === null) {
            pauseSweeps()
            return
        }
        const other = pick === kb_left ? kb_right : kb_left
        other.stop()
        if (pick.paused)
            pick.resume()
        else if (!pick.running)
            pick.start()
    }

    Behavior on azimuth {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: sphere.aniDuration }
    }
    Behavior on elevation {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: sphere.aniDuration }
    }
    Behavior on fieldOfView {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: sphere.aniDuration }
    }

    // Key and shortcut steps; they write past the smoothing.
    component Step: NumberAnimation {
        target: sphere
        duration: sphere.stepDuration
        // a run that ends or is stopped leaves the reset's easing and length behind
        onRunningChanged: {
            if (!running) {
                duration = Qt.binding(() => sphere.stepDuration)
                easing.type = Easing.Linear
            }
        }
    }
    Step {
        id: animatedAzimuth
        property: "azimuth"
    }
    Step {
        id: animatedElevation
        property: "elevation"
    }
    NumberAnimation {
        id: animatedFieldOfView
        target: sphere
        property: "fieldOfView"
        duration: sphere.stepDuration
    }

    // a short look to the side and back: there is more to see
    SequentialAnimation {
        id: leftrightani
        NumberAnimation {
            target: sphere
            property: "azimuth"
            from: 180
            to: 190
            duration: 500
            easing.type: Easing.OutCirc
        }
        NumberAnimation {
            target: sphere
            property: "azimuth"
            from: 190
            to: 180
            duration: 500
            easing.type: Easing.OutBack
        }
    }

    component Sweep: SequentialAnimation {
        id: sweep
        property real turnTo: 0
        loops: Animation.Infinite
        NumberAnimation {
            target: sphere
            property: "azimuth"
            from: 180
            to: sweep.turnTo
            duration: 180 * sphere.aniSpeed
        }
        NumberAnimation {
            target: sphere
            property: "azimuth"
            from: sweep.turnTo
            to: 360 - sweep.turnTo
            duration: 360 * sphere.aniSpeed
        }
        NumberAnimation {
            target: sphere
            property: "azimuth"
            from: 360 - sweep.turnTo
            to: 180
            duration: 180 * sphere.aniSpeed
        }
    }
    Sweep {
        id: kb_left
        turnTo: 0
    }
    Sweep {
        id: kb_right
        turnTo: 360
    }

    Timer {
        id: panOnCompleted
        interval: LMCSettings.imageviewAnimationDuration * 100
        onTriggered: {
            if (!dragArea.pressed && !LMCSettings.generalDisableAllAnimations)
                leftrightani.restart()
        }
    }

    Component.onCompleted: {
        aniDuration = 50
        startPanHintTimer()
    }

    onVisibleChanged: {
        if (!visible) {
            zoom("reset")
            moveView("reset")
        }
        if (isMainImage)
            startPanHintTimer()
    }

    View3D {
        id: view
        anchors.fill: parent

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "black"
        }

        Node {
            id: cameraRig
            eulerRotation.x: sphere.elevation
            eulerRotation.y: sphere.azimuth

            PerspectiveCamera {
                id: camera
                fieldOfView: sphere.fieldOfView
            }
        }

        Model {
            source: "#Sphere"
            scale: Qt.vector3d(-100, 100, 100)
            materials: PrincipledMaterial {
                lighting: PrincipledMaterial.NoLighting
                cullMode: Material.NoCulling
                baseColorMap: Texture {
                    source: sphere.textureSource
                }
            }
        }
    }

    // 0.1 degree per pixel, whatever the field of view
    MouseArea {
        id: dragArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        property point start: Qt.point(0, 0)
        property real startAzimuth: 0
        property real startElevation: 0
        onPressed: (mouse) => {
            start = Qt.point(mouse.x, mouse.y)
            startAzimuth = sphere.azimuth
            startElevation = sphere.elevation
        }
        onPositionChanged: (mouse) => {
            sphere.azimuth = startAzimuth + 0.1 * (mouse.x - start.x)
            sphere.elevation = sphere.clampElevation(startElevation + 0.1 * (mouse.y - start.y))
        }
    }

    // spreading the fingers zooms in
    PinchHandler {
        id: pinch
        target: null
        property real startFov: 90
        onActiveChanged: {
            if (active)
                startFov = sphere.fieldOfView
        }
        onScaleChanged: {
            if (active && scale > 0)
                sphere.fieldOfView = sphere.clampFov(startFov / scale)
        }
    }

    Connections {
        target: LMCScriptsShortcuts
        enabled: sphere.isMainImage
        function onSendShortcutZoomIn(mousePos, wheelDelta) { sphere.zoom("in") }
        function onSendShortcutZoomOut(mousePos, wheelDelta) { sphere.zoom("out") }
        function onSendShortcutZoomReset() {
            sphere.zoom("reset")
            sphere.moveView("reset")
        }
    }

    Connections {
        target: LMCNotify
        function onCurrentViewMove(direction) {
            if (sphere.isMainImage && ["left", "right", "up", "down"].indexOf(direction) >= 0)
                sphere.moveView(direction)
        }
        function onAnimatePhotoSphere(direction) {
            if (!sphere.isMainImage)
                return
            sphere.aniDirection = direction
            sphere.chooseSweep(direction)
        }
    }

    Connections {
        target: LMCConstants
        function onCurrentImageSourceChanged() {
            if (!sphere.isMainImage)
                sphere.pauseSweeps()
        }
        function onSlideshowRunningAndPlayingChanged() {
            if (LMCConstants.slideshowRunningAndPlaying)
                sphere.chooseSweep(sphere.aniDirection)
            else
                sphere.pauseSweeps()
        }
    }
}
