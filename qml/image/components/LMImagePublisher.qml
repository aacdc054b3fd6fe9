import QtQuick
import Lumento

// Publishes what the rest of the interface reads of the image on screen: its
// resolution, the part of it in view and the size it takes. One instance follows
// whichever slot shows the current image; the other slots publish nothing.
Item {
    id: publisher

    // the root item of the slot showing the current image, or null
    property Item slotTop: null

    readonly property Flickable view: slotTop !== null ? slotTop.view : null
    readonly property bool active: view !== null

    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentImageResolution"
        value: publisher.active ? Qt.size(Math.round(publisher.slotTop.imageResolution.width),
                                          Math.round(publisher.slotTop.imageResolution.height)) : Qt.size(0, 0)
    }
    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentVisibleContentPos"
        value: publisher.active ? Qt.point(publisher.view.contentX, publisher.view.contentY) : Qt.point(0, 0)
    }
    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentVisibleContentSize"
        value: publisher.active ? Qt.size(publisher.view.contentWidth, publisher.view.contentHeight) : Qt.size(0, 0)
    }
    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentVisibleAreaX"
        value: publisher.active ? publisher.view.visibleArea.xPosition : 0
    }
    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentVisibleAreaY"
        value: publisher.active ? publisher.view.visibleArea.yPosition : 0
    }
    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentVisibleAreaWidthRatio"
        value: publisher.active ? publisher.view.visibleArea.widthRatio : 0
    }
    Binding {
        when: publisher.active
        restoreMode: Binding.RestoreNone
        target: LMCConstants
        property: "currentVisibleAreaHeightRatio"
        value: publisher.active ? publisher.view.visibleArea.heightRatio : 0
    }
}
