import QtQuick
import Lumento

// The left pane of the file dialog: the virtual folder, the bookmarked folders and
// the storage devices; a click shows that folder in the dialog.
Item {
    id: places_top

    clip: true

    property var entries_favorites: []
    property var entries_devices: []
    // what the back end could not list: an unreadable bookmarks file, or a bound that cut the list
    property string placesNotice: ""

    // a running drag: a bookmark row (reordering) or an entry of the file view
    property int dragItemIndex: -1
    property string dragItemId: ""
    property bool dragReordering: false

    // one slot per list: 0 none, 1 bookmarks, 2 devices; a writer of one slot emits the change itself
    property var hoverIndex: [-1, -1, -1]
    property var pressedIndex: [-1, -1, -1]

    readonly property alias resetHoverIndex: resetHoverIndexTimer
    readonly property alias view_favorites: view_favorites
    readonly property alias view_devices: view_devices
    readonly property alias virtualEntry: virtualEntry
    readonly property alias places_menu: places_menu
    readonly property alias droparea: droparea
    readonly property alias notice: notice

    readonly property int zoomUp: LMCConstants.filedialogTweaksZoomMoveUpHeight
    readonly property bool virtualShown: virtualEntry.visible

    function setSlot(which, slot, value) {
        if (which === "hover") {
            hoverIndex[slot] = value
            hoverIndexChanged()
        } else {
            pressedIndex[slot] = value
            pressedIndexChanged()
        }
    }

    // a row the pointer left loses its mark 50 ms later unless another took it
    function leftRow(slot, row) {
        resetHoverIndexTimer.oldIndex[slot] = row
        if (!resetHoverIndexTimer.running)
            resetHoverIndexTimer.start()
    }

    function loadPlaces() {
        const flat = LMCScriptsFileDialog.getPlaces()
        const list = [{ folder: qsTranslate("filedialog", "Bookmarks"), path: "", icon: "", theid: "", hidden: "false" }]
        for (let i = 0; i + 4 < flat.length; i += 5)
            list.push({ folder: flat[i], path: flat[i + 1], icon: flat[i + 2], theid: flat[i + 3], hidden: flat[i + 4] })
        placesNotice = LMCScriptsFileDialog.getPlacesNotice()
        entries_favorites = list
    }

    function loadDevices() {
        // the back end's copy of the setting follows only after the next commit
        const flat = LMCScriptsFileDialog.getDevices(LMCSettings.filedialogDevicesShowTmpfs)
        const list = [{ folder: qsTranslate("filedialog", "Storage Devices"), path: "", fstype: "", fssize: 0 }]
        for (let i = 0; i + 3 < flat.length; i += 4)
            list.push({ folder: flat[i], fssize: flat[i + 1], fstype: flat[i + 2], path: flat[i + 3] })
        entries_devices = list
    }

    // the section titles are made with the lists
    Connections {
        target: LMCScriptsLocalization
        function onTranslationInstalled() {
            places_top.loadPlaces()
            places_top.loadDevices()
        }
    }

    Component.onCompleted: {
        LMGlobalItems.filedialogPlaces = places_top
        loadPlaces()
        loadDevices()
        LMCConstants.filedialogPlacesWidth = width
    }
    Component.onDestruction: {
        if (LMGlobalItems.filedialogPlaces === places_top)
            LMGlobalItems.filedialogPlaces = null
    }

    // a connection, so that the frame can handle the same change on its own
    Connections {
        target: places_top
        function onWidthChanged() { LMCConstants.filedialogPlacesWidth = places_top.width }
    }

    Connections {
        target: LMCNotify
        function onFiledialogReloadPlaces() { places_top.loadPlaces() }
    }
    // another program changed the bookmarks
    Connections {
        target: LMCScriptsFileDialog
        function onPlacesChanged() { places_top.loadPlaces() }
    }
    Connections {
        target: LMCSettings
        function onFiledialogDevicesShowTmpfsChanged() { places_top.loadDevices() }
    }

    Timer {
        id: resetHoverIndexTimer
        interval: 50
        repeat: false
        property var oldIndex: [-1, -1, -1]
        onTriggered: {
            for (let k = 0; k < 3; ++k)
                if (places_top.hoverIndex[k] === oldIndex[k])
                    places_top.hoverIndex[k] = -1
            // a slot left long ago must not clear a row the pointer rests on now
            oldIndex = [-1, -1, -1]
            places_top.hoverIndexChanged()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            LMCNotify.filedialogShowAddressEdit(false)
            if (mouse.button !== Qt.RightButton)
                return
            LMCConstants.filedialogPlacesCurrentEntryId = ""
            LMCConstants.filedialogPlacesCurrentEntryHidden = ""
            places_menu.popup()
        }
    }

    LMTextL {
        id: notice
        anchors.fill: parent
        anchors.margins: 5
        visible: !view_favorites.visible && !view_devices.visible
        text: qsTranslate("filedialog", "bookmarks and devices disabled")
        font.italic: true
        color: palette.disabled.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    LMPlacesVirtualEntry {
        id: virtualEntry
        x: 5
        y: 5
        width: places_top.width - 10
    }

    ListView {
        id: view_favorites
        objectName: "view_favorites"
        x: 5
        y: places_top.virtualShown ? 45 : 5
        width: places_top.width - 10
        height: places_top.height - (view_devices.visible ? view_devices.height + 10 : 0)
                - places_top.zoomUp - (places_top.virtualShown ? 35 : 0)
        visible: LMCSettings.filedialogPlaces
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: places_top.entries_favorites
        header: LMPlacesNotice {
            notice: places_top.placesNotice
            width: view_favorites.width
        }
        delegate: LMPlacesBookmark {
            places: places_top
            list: view_favorites
        }

        LMPlacesDropArea {
            id: droparea
            parent: view_favorites.contentItem
            places: places_top
            list: view_favorites
        }
    }

    Rectangle {
        id: devpla_sep
        objectName: "devpla_sep"
        y: view_devices.y - 5
        width: places_top.width
        height: 1
        visible: view_favorites.visible && view_devices.visible
        color: palette.alternateBase
    }

    ListView {
        id: view_devices
        objectName: "view_devices"
        x: 5
        y: view_favorites.visible ? places_top.height - height - places_top.zoomUp
                                  : (places_top.virtualShown ? 45 : 5)
        width: places_top.width - 10
        height: Math.min(300, count * 35)
        visible: LMCSettings.filedialogDevices
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: places_top.entries_devices
        delegate: LMPlacesDevice {
            places: places_top
            list: view_devices
        }
    }

    LMPlacesMenu {
        id: places_menu
    }
}
