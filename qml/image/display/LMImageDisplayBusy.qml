import QtQuick
import Lumento

// The busy overlay of a display slot: over the whole view while the main image takes
// longer than 500 ms to load, never during a slideshow; a failure is as final as a
// picture.
Item {
    id: busy

    required property Item slot
    required property Item loaderTop
    required property Item wrapper

    function settled() {
        return wrapper.status === Image.Ready || wrapper.status === Image.Error
    }

    function stop() {
        timer_busyloading.stop()
        busyloading.hide()
    }

    Connections {
        target: busy.wrapper
        function onStatusChanged() {
            if (busy.settled())
                busy.stop()
            else if (busy.loaderTop.isMainImage)
                timer_busyloading.restart()
        }
    }

    // A pre-loaded neighbour may become main while it still decodes: its status does
    // not change then, so the timer starts here. A slot that is no longer main takes
    // its overlay off the image that is.
    Connections {
        target: busy.loaderTop
        function onIsMainImageChanged() {
            if (!busy.loaderTop.isMainImage)
                busy.stop()
            else if (busy.wrapper.status === Image.Loading)
                timer_busyloading.restart()
        }
    }

    Connections {
        target: LMCNotify
        function onShowBusyIndicatorWhileImageIsLoading() { timer_busyloading.restart() }
    }

    Timer {
        id: timer_busyloading
        interval: 500
        onTriggered: {
            if (!LMCConstants.slideshowRunning && busy.loaderTop.isMainImage && !busy.settled())
                busyloading.showBusy()
        }
    }

    // Made the first time it shows: its turning arcs and pictures took some 10 ms of
    // every slot's tree, which nearly every picture, in well under 500 ms, never needs.
    Loader {
        id: busyloading
        objectName: "busyloading"
        parent: busy.slot.imageTopGeometryItem.parent
        anchors.fill: parent
        anchors.margins: -LMCSettings.imageviewMargin
        z: LMCConstants.currentZValue + 1
        active: false
        visible: item !== null && item.opacity > 0
        sourceComponent: LMWorking {}

        function showBusy() {
            active = true
            item.showBusy()
        }
        function hide() {
            if (item !== null)
                item.hide()
        }
    }
}
