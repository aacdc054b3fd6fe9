import QtQuick
import Lumento

// Enters and leaves the photo-sphere view of a slot's file on command: any file the
// slot would show as a still can be seen as a sphere, and the default scale of the
// flat view comes back when it is left.
Item {
    id: sphere

    required property Item loaderTop
    required property Item wrapper

    function enter() {
        loaderTop.photoSphereDefaultScaleBackup = loaderTop.defaultScale
        loaderTop.photoSphereManuallyEntered = true
        // the new item's Ready must count even where the old one was ready
        wrapper.status = Image.Loading
        loaderTop.finishSetup()
        wrapper.scale = 1
        loaderTop.imageScale = wrapper.scale
    }

    function exit() {
        loaderTop.photoSphereManuallyEntered = false
        wrapper.status = Image.Loading
        loaderTop.finishSetup()
        wrapper.scale = loaderTop.photoSphereDefaultScaleBackup
        loaderTop.defaultScale = wrapper.scale
        loaderTop.imageScale = wrapper.scale
    }

    Connections {
        target: LMCNotify
        function onEnterPhotoSphere() {
            const top = sphere.loaderTop
            if (LMCConstants.showingPhotoSphere || !top.isMainImage
                    || (LMCSettings.filetypesPhotoSphereAutoLoad && top.thisIsAPhotoSphere))
                return
            sphere.enter()
        }
        function onExitPhotoSphere() {
            const top = sphere.loaderTop
            if (!top.isMainImage || (LMCSettings.filetypesPhotoSphereAutoLoad && !top.photoSphereManuallyEntered))
                return
            sphere.exit()
        }
    }
}
