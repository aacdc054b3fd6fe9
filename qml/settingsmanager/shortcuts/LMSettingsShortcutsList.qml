import QtQuick
import QtQuick.Controls
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// "Shortcuts": every bindable internal command under its category, with the key and
// mouse combinations bound to it. The edits are kept in currentData, not in the rows:
// the list makes only the rows in view, and apply hands all of them to the shortcut
// engine at once. New combinations come from the
// detection overlay, which answers "newShortcut" on the settings manager's channel.
LMSetting {
    id: set_list

    disabledAutoIndentation: true
    addBlankSpaceBottom: false

    readonly property var allcategories: [
        [qsTranslate("settingsmanager", "Viewing Images"), "Viewing Images"],
        [qsTranslate("settingsmanager", "Current File"), "Current File"],
        [qsTranslate("settingsmanager", "Current Folder"), "Current Folder"],
        [qsTranslate("settingsmanager", "Interface"), "Interface"],
        [qsTranslate("settingsmanager", "Other"), "Other"]
    ]

    // A row's index in this list is the number the overlay's answer names it by.
    readonly property var list_shortcuts: [
        ["-", allcategories[0][0]],
        ["__next", qsTranslate("settingsmanager", "Next image"), "Next image", 0],
        ["__prev", qsTranslate("settingsmanager", "Previous image"), "Previous image", 0],
        ["__goToFirst", qsTranslate("settingsmanager", "Go to first image"), "Go to first image", 0],
        ["__goToLast", qsTranslate("settingsmanager", "Go to last image"), "Go to last image", 0],
        ["__nextArcDoc", qsTranslate("settingsmanager", "Next archive or document"), "Next archive or document", 0],
        ["__prevArcDoc", qsTranslate("settingsmanager", "Previous archive or document"), "Previous archive or document", 0],
        ["__nextSiblingFile", qsTranslate("settingsmanager", "Next sibling file"), "Next sibling file", 0, "siblings"],
        ["__prevSiblingFile", qsTranslate("settingsmanager", "Previous sibling file"), "Previous sibling file", 0, "siblings"],
        ["__zoomIn", qsTranslate("settingsmanager", "Zoom In"), "Zoom In", 0],
        ["__zoomOut", qsTranslate("settingsmanager", "Zoom Out"), "Zoom Out", 0],
        ["__zoomActual", qsTranslate("settingsmanager", "Zoom to Actual Size (toggle)"), "Zoom to Actual Size (toggle)", 0],
        ["__zoomEnter", qsTranslate("settingsmanager", "Specify desired zoom level"), "Specify desired zoom level", 0],
        ["__fitInWindow", qsTranslate("settingsmanager", "Zoom to Fit Window (toggle)"), "Zoom to Fit Window (toggle)", 0],
        ["__zoomReset", qsTranslate("settingsmanager", "Reset Zoom"), "Reset Zoom", 0],
        ["__rotateR", qsTranslate("settingsmanager", "Rotate Right"), "Rotate Right", 0],
        ["__rotateL", qsTranslate("settingsmanager", "Rotate Left"), "Rotate Left", 0],
        ["__rotate0", qsTranslate("settingsmanager", "Reset Rotation"), "Reset Rotation", 0],
        ["__flipH", qsTranslate("settingsmanager", "Mirror Horizontally"), "Mirror Horizontally", 0],
        ["__flipV", qsTranslate("settingsmanager", "Mirror Vertically"), "Mirror Vertically", 0],
        ["__flipReset", qsTranslate("settingsmanager", "Reset Mirror"), "Reset Mirror", 0],
        ["__loadRandom", qsTranslate("settingsmanager", "Load a random image"), "Load a random image", 0],
        ["__showFaceTags", qsTranslate("settingsmanager", "Hide/Show face tags (stored in metadata)"), "Hide/Show face tags (stored in metadata)", 0],
        ["__find", qsTranslate("settingsmanager", "Find in current directory"), "Find in current directory", 0],
        ["__findNext", qsTranslate("settingsmanager", "Find next"), "Find next", 0],
        ["__toggleAlwaysActualSize", qsTranslate("settingsmanager", "Load image at actual size by default (toggle)"), "Load image at actual size by default (toggle)", 0],
        ["__chromecast", qsTranslate("settingsmanager", "Stream content to Chromecast device"), "Stream content to Chromecast device", 0],
        ["__flickViewLeft", qsTranslate("settingsmanager", "Flick view left"), "Flick view left", 0],
        ["__flickViewRight", qsTranslate("settingsmanager", "Flick view right"), "Flick view right", 0],
        ["__flickViewUp", qsTranslate("settingsmanager", "Flick view up"), "Flick view up", 0],
        ["__flickViewDown", qsTranslate("settingsmanager", "Flick view down"), "Flick view down", 0],
        ["__moveViewLeft", qsTranslate("settingsmanager", "Move view left"), "Move view left", 0],
        ["__moveViewRight", qsTranslate("settingsmanager", "Move view right"), "Move view right", 0],
        ["__moveViewUp", qsTranslate("settingsmanager", "Move view up"), "Move view up", 0],
        ["__moveViewDown", qsTranslate("settingsmanager", "Move view down"), "Move view down", 0],
        ["__goToLeftEdge", qsTranslate("settingsmanager", "Go to left edge of image"), "Go to left edge of image", 0],
        ["__goToRightEdge", qsTranslate("settingsmanager", "Go to right edge of image"), "Go to right edge of image", 0],
        ["__goToTopEdge", qsTranslate("settingsmanager", "Go to top edge of image"), "Go to top edge of image", 0],
        ["__goToBottomEdge", qsTranslate("settingsmanager", "Go to bottom edge of image"), "Go to bottom edge of image", 0],
        ["__setRating0", qsTranslate("settingsmanager", "Remove star rating of image"), "Remove star rating of image", 0],
        ["__setRating1", qsTranslate("settingsmanager", "Set rating of image to 1 star"), "Set rating of image to 1 star", 0],
        ["__setRating2", qsTranslate("settingsmanager", "Set rating of image to 2 stars"), "Set rating of image to 2 stars", 0],
        ["__setRating3", qsTranslate("settingsmanager", "Set rating of image to 3 stars"), "Set rating of image to 3 stars", 0],
        ["__setRating4", qsTranslate("settingsmanager", "Set rating of image to 4 stars"), "Set rating of image to 4 stars", 0],
        ["__setRating5", qsTranslate("settingsmanager", "Set rating of image to 5 stars"), "Set rating of image to 5 stars", 0],
        ["-", allcategories[1][0]],
        ["__viewerMode", qsTranslate("settingsmanager", "Enter viewer mode"), "Enter viewer mode", 1],
        ["__rename", qsTranslate("settingsmanager", "Rename File"), "Rename File", 1],
        ["__delete", qsTranslate("settingsmanager", "Delete File"), "Delete File", 1],
        ["__deletePermanent", qsTranslate("settingsmanager", "Delete File permanently (without confirmation)"), "Delete File permanently (without confirmation)", 1],
        ["__deleteTrash", qsTranslate("settingsmanager", "Move file to trash (without confirmation)"), "Move file to trash (without confirmation)", 1],
        ["__undoTrash", qsTranslate("settingsmanager", "Restore file from trash"), "Restore file from trash", 1],
        ["__copy", qsTranslate("settingsmanager", "Copy File to a New Location"), "Copy File to a New Location", 1],
        ["__move", qsTranslate("settingsmanager", "Move File to a New Location"), "Move File to a New Location", 1],
        ["__clipboard", qsTranslate("settingsmanager", "Copy Image to Clipboard"), "Copy Image to Clipboard", 1],
        ["__saveAs", qsTranslate("settingsmanager", "Save image in another format"), "Save image in another format", 1],
        ["__print", qsTranslate("settingsmanager", "Print current photo"), "Print current photo", 1],
        ["__playPauseAni", qsTranslate("settingsmanager", "Play/Pause animation/video"), "Play/Pause animation/video", 1],
        ["__videoJumpForwards", qsTranslate("settingsmanager", "Go ahead 5 seconds in video"), "Go ahead 5 seconds in video", 1],
        ["__videoJumpBackwards", qsTranslate("settingsmanager", "Go back 5 seconds in video"), "Go back 5 seconds in video", 1],
        ["__tagFaces", qsTranslate("settingsmanager", "Start tagging faces"), "Start tagging faces", 1],
        ["__enterPhotoSphere", qsTranslate("settingsmanager", "Enter photo sphere"), "Enter photo sphere", 1],
        ["__detectBarCodes", qsTranslate("settingsmanager", "Detect QR and barcodes"), "Detect QR and barcodes", 1],
        ["__crop", qsTranslate("settingsmanager", "Crop image"), "Crop image", 1],
        ["-", allcategories[2][0]],
        ["__open", qsTranslate("settingsmanager", "Open file (browse images)"), "Open file (browse images)", 2],
        ["__showMapExplorer", qsTranslate("settingsmanager", "Show map explorer"), "Show map explorer", 2],
        ["__filterImages", qsTranslate("settingsmanager", "Filter images in folder"), "Filter images in folder", 2],
        ["__advancedSort", qsTranslate("settingsmanager", "Advanced image sort (Setup)"), "Advanced image sort (Setup)", 2],
        ["__advancedSortQuick", qsTranslate("settingsmanager", "Advanced image sort (Quickstart)"), "Advanced image sort (Quickstart)", 2],
        ["__slideshow", qsTranslate("settingsmanager", "Start Slideshow (Setup)"), "Start Slideshow (Setup)", 2],
        ["__slideshowQuick", qsTranslate("settingsmanager", "Start Slideshow (Quickstart)"), "Start Slideshow (Quickstart)", 2],
        ["-", allcategories[3][0]],
        ["__contextMenu", qsTranslate("settingsmanager", "Show Context Menu"), "Show Context Menu", 3],
        ["__showMainMenu", qsTranslate("settingsmanager", "Hide/Show main menu"), "Hide/Show main menu", 3],
        ["__showMetaData", qsTranslate("settingsmanager", "Hide/Show metadata"), "Hide/Show metadata", 3],
        ["__showThumbnails", qsTranslate("settingsmanager", "Hide/Show thumbnails"), "Hide/Show thumbnails", 3],
        ["__fullscreenToggle", qsTranslate("settingsmanager", "Toggle fullscreen mode"), "Toggle fullscreen mode", 3],
        ["__close", qsTranslate("settingsmanager", "Close window (hides to system tray if enabled)"), "Close window (hides to system tray if enabled)", 3],
        ["__quit", qsTranslate("settingsmanager", "Quit Lumento"), "Quit Lumento", 3],
        ["-", allcategories[4][0]],
        ["__settings", qsTranslate("settingsmanager", "Show Settings"), "Show Settings", 4],
        ["__about", qsTranslate("settingsmanager", "About Lumento"), "About Lumento", 4],
        ["__logging", qsTranslate("settingsmanager", "Show log/debug messages"), "Show log/debug messages", 4],
        ["__resetSession", qsTranslate("settingsmanager", "Reset current session"), "Reset current session", 4],
        ["__resetSessionAndHide", qsTranslate("settingsmanager", "Reset current session and hide window"), "Reset current session and hide window", 4]
    ]

    property var currentData: ({})
    property var defaultData: ({})
    property var duplicateCombos: []
    // combination -> true, for the chips to look up
    property var _duplicateSet: ({})
    // combination -> its shown text, asked of the engine once per page
    property var _shownTexts: ({})
    property alias filterText: filteredit.text
    property alias extrasettings: extrapanel
    property alias rows: listview
    // per row of the catalogue whether the filter keeps it, taken when the text changes
    property var shownRows: []
    readonly property int shownCount: shownRows.filter(v => v).length

    // a row's combinations were edited, or all of them were read again
    signal rowEdited(int rowIndex)
    signal reloaded()

    readonly property bool _animate: !LMCSettings.generalDisableAllAnimations

    // The manager's viewport (the loader's parent's parent) holds the extra-settings
    // panel, so it stays put while the page scrolls; outside a loader the page does.
    readonly property Item _viewport: (parent !== null && parent.sourceComponent !== undefined
                                       && parent.parent !== null && parent.parent.parent !== null) ? parent.parent.parent : set_list

    function _copy(d) {
        const c = {}
        for (const k in d)
            c[k] = d[k].slice()
        return c
    }

    function load() {
        settingsLoaded = false
        const cur = {}
        const def = {}
        for (const e of list_shortcuts) {
            if (e[0] === "-")
                continue
            const stored = LMCShortcuts.getShortcutsForCommand(e[0])
            cur[e[0]] = stored.slice()
            def[e[0]] = stored.slice()
        }
        defaultData = def
        currentData = cur
        calculateDuplicates()
        applyFilter()
        reloaded()
        extrasettings.hide()
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = !LMF.areTwoDictofListsEqual(currentData, defaultData) || extrasettings.shown
    }

    function applyChanges() {
        const pairs = []
        for (const cmd in currentData)
            pairs.push([cmd, currentData[cmd]])
        if (!LMCShortcuts.saveInternalShortcutCombos(pairs)) {
            // the edits stay staged, so they can be applied again
            LMCConstants.settingsManagerSettingChanged = LMCConstants.settingsManagerSettingChanged
                    || !LMF.areTwoDictofListsEqual(currentData, defaultData)
            LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Shortcuts not saved"),
                                              qsTranslate("settingsmanager", "The shortcuts could not be written. Your changes are kept on this page."))
            return
        }
        // what was applied is what later edits are compared with
        defaultData = _copy(currentData)
        LMCConstants.settingsManagerSettingChanged = false
    }

    // A combination counts twice when it is held twice (by two commands or one) or an
    // external command is stored for it. Maps keep this linear in the bindings.
    function calculateDuplicates() {
        const dup = []
        const marked = {}
        const seen = {}
        const external = {}
        for (const cmd in currentData) {
            for (const c of currentData[cmd]) {
                if (marked[c] === true)
                    continue
                if (external[c] === undefined)
                    external[c] = LMCShortcuts.getNumberExternalCommandsForShortcut(c) > 0
                if (external[c] || seen[c] === true) {
                    marked[c] = true
                    dup.push(c)
                }
                seen[c] = true
            }
        }
        _duplicateSet = marked
        duplicateCombos = dup
    }

    function applyFilter() {
        const txt = filteredit.text
        shownRows = list_shortcuts.map((e, i) => rowMatches(txt, i, e[0] === "-" ? [] : (currentData[e[0]] ?? [])))
    }

    function combosOf(rowIndex) {
        const e = list_shortcuts[rowIndex]
        return e !== undefined && e[0] !== "-" ? (currentData[e[0]] ?? []) : []
    }

    function _setCombos(rowIndex, combos) {
        const cmd = list_shortcuts[rowIndex][0]
        if (LMF.areTwoListsEqual(currentData[cmd], combos))
            return
        currentData[cmd] = combos.slice()
        calculateDuplicates()
        rowEdited(rowIndex)
        currentDataChanged()
    }

    function addCombo(rowIndex, combo) {
        _setCombos(rowIndex, combosOf(rowIndex).concat([combo]))
    }

    function replaceCombo(rowIndex, pos, combo) {
        const c = combosOf(rowIndex).slice()
        if (pos < 0 || pos >= c.length)
            return
        c[pos] = combo
        _setCombos(rowIndex, c)
    }

    function removeCombo(rowIndex, combo) {
        extrasettings.hide()
        _setCombos(rowIndex, combosOf(rowIndex).filter(c => c !== combo))
    }

    function shownText(combo) {
        let t = _shownTexts[combo]
        if (t === undefined) {
            t = LMCScriptsShortcuts.translateShortcut(combo)
            _shownTexts[combo] = t
        }
        return t
    }

    // Whether a row of the catalogue shows under the filter `txt`, with `combos` its
    // current combinations.
    function rowMatches(txt, index, combos) {
        const entry = list_shortcuts[index]
        if (txt === "")
            return true
        if (entry[0] === "-")
            return false
        const f = txt.toLowerCase()
        const cat = allcategories[entry[3]]
        for (const t of [entry[1], entry[2], cat[0], cat[1]])
            if (t.toLowerCase().indexOf(f) !== -1)
                return true
        for (const c of combos)
            if (c.toLowerCase().indexOf(f) !== -1 || shownText(c).toLowerCase().indexOf(f) !== -1)
                return true
        return false
    }

    onCurrentDataChanged: checkForChanges()

    // The overlay's answer names the row by its index; one handler for all rows.
    Connections {
        target: LMCNotify
        function onSettingsmanagerSendCommand(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            // the overlay's answer has three arguments, the requests fewer
            if (what !== "newShortcut" || args.length !== 3 || !Number.isInteger(args[0]) || !Number.isInteger(args[1]))
                return
            const entry = set_list.list_shortcuts[args[0]]
            // headings have no command
            if (entry === undefined || entry[0] === "-")
                return
            if (args[1] === -1)
                set_list.addCombo(args[0], String(args[2]))
            else
                set_list.replaceCombo(args[0], args[1], String(args[2]))
        }
    }

    Component.onCompleted: LMCConstants.settingsManagerCacheShortcutNames = list_shortcuts

    // a green square that pulses while shown: the mark of a combination bound twice
    component DuplicatePulse: Rectangle {
        color: "green"
        opacity: 0.2
        SequentialAnimation on opacity {
            running: visible && set_list._animate
            loops: Animation.Infinite
            NumberAnimation { from: 0.1; to: 0.3; duration: 750 }
            NumberAnimation { from: 0.3; to: 0.1; duration: 750 }
        }
    }

    component HeadingRow: Item {
        id: heading
        required property int rowIndex
        readonly property var entry: set_list.list_shortcuts[rowIndex]
        readonly property bool keepVisible: set_list.shownRows[rowIndex] !== false

        width: set_list.contentWidth
        height: keepVisible ? 40 : 0
        visible: height > 0
        clip: true
        Behavior on height {
            enabled: set_list._animate
            NumberAnimation { duration: 200 }
        }

        Rectangle {
            y: 5
            width: parent.width
            height: 30
            radius: 5
            color: palette.text
            opacity: 0.6
        }
        LMText {
            x: 10
            y: 5 + (30 - height) / 2
            text: heading.entry[1]
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            color: palette.base
        }
    }

    // A mouse area whose tool tip is made only while the pointer rests on it: the list
    // holds hundreds of chips, and a tip each made the page slow to open.
    component TipArea: MouseArea {
        id: tiparea
        property string tooltip
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        Timer {
            id: tipdelay
            interval: 250
            running: tiparea.containsMouse
        }
        Loader {
            active: tiparea.containsMouse && !tipdelay.running && tiparea.tooltip !== ""
            sourceComponent: LMToolTip {
                parent: tiparea
                x: (tiparea.width - width) / 2
                y: -height - 5
                text: tiparea.tooltip
                visible: true
            }
        }
    }

    component DuplicateMark: Item {
        DuplicatePulse {
            anchors.fill: parent
            radius: 5
        }
        Image {
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            sourceSize: Qt.size(width, height)
            source: "image://svgcolor/green:://:::/light/zoomin.svg"
        }
    }

    component Chip: Rectangle {
        id: chip
        required property int index
        required property string modelData
        required property Item row
        readonly property string combo: modelData
        readonly property bool duplicate: set_list._duplicateSet[combo] === true
        readonly property string shown: set_list.shownText(combo)

        function change() {
            set_list.extrasettings.hide()
            LMCNotify.settingsmanagerSendCommand("changeShortcut", [combo, row.rowIndex, index])
        }

        height: 30
        width: chiptxt.width + 15 + 14 + (duplicate ? 10 : 0)
        radius: 5
        color: palette.alternateBase
        border.width: 1
        border.color: LMCLook.baseBorder

        Accessible.role: Accessible.Button
        Accessible.name: shown
        Accessible.onPressAction: change()

        // the parts a chip seldom shows are made when needed
        Loader {
            anchors.fill: parent
            active: chip.duplicate
            sourceComponent: DuplicateMark {}
        }
        Loader {
            anchors.fill: parent
            active: changearea.containsMouse
            sourceComponent: LMHighlightMarker {}
        }
        TipArea {
            id: changearea
            anchors.fill: parent
            tooltip: qsTranslate("settingsmanager", "Click to change shortcut")
            onClicked: chip.change()
        }
        Text {
            id: chiptxt
            x: chip.duplicate ? 20 : 10
            anchors.verticalCenter: parent.verticalCenter
            text: chip.shown
            textFormat: Text.PlainText
            color: palette.text
            font.pointSize: LMCLook.fontSize
            font.weight: LMCLook.fontWeightNormal
        }
        Item {
            id: deleteicon
            x: chiptxt.width + 12 + (chip.duplicate ? 10 : 0)
            y: 2
            width: 15
            height: 15
            opacity: deletearea.containsMouse ? 0.3 : 0.1
            Behavior on opacity {
                enabled: set_list._animate
                NumberAnimation { duration: 200 }
            }
            Accessible.role: Accessible.Button
            Accessible.name: "Delete " + chip.shown
            Accessible.onPressAction: chip.row.remove(chip.combo)

            Rectangle {
                anchors.centerIn: parent
                width: 20
                height: 20
                radius: 10
                color: "red"
            }
            Image {
                anchors.fill: parent
                sourceSize: Qt.size(width, height)
                source: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
            }
            TipArea {
                id: deletearea
                anchors.fill: parent
                tooltip: qsTranslate("settingsmanager", "Delete?")
                onClicked: chip.row.remove(chip.combo)
            }
        }
    }

    component CommandRow: Item {
        id: cmdrow
        required property int rowIndex
        readonly property var entry: set_list.list_shortcuts[rowIndex]
        readonly property string cmd: entry[0]
        readonly property string desc: entry[1]
        readonly property string desc_en: entry[2]
        readonly property string cat: set_list.allcategories[entry[3]][0]
        readonly property string cat_en: set_list.allcategories[entry[3]][1]
        readonly property string extra: entry.length > 4 ? entry[4] : ""
        readonly property bool keepVisible: set_list.shownRows[rowIndex] !== false
        // a copy of the page's list, read again when it changes
        property var combos: []
        property alias strip: strip
        property alias addButton: addbutton
        property alias extraButton: extrabutton

        function _read() {
            combos = set_list.combosOf(rowIndex).slice()
        }

        function add(combo) { set_list.addCombo(rowIndex, combo) }
        function replace(pos, combo) { set_list.replaceCombo(rowIndex, pos, combo) }
        function remove(combo) { set_list.removeCombo(rowIndex, combo) }

        Connections {
            target: set_list
            function onRowEdited(i) {
                if (i === cmdrow.rowIndex)
                    cmdrow._read()
            }
            function onReloaded() { cmdrow._read() }
        }

        width: set_list.contentWidth
        height: keepVisible ? 50 : 0
        visible: height > 0
        clip: true
        Behavior on height {
            enabled: set_list._animate
            NumberAnimation { duration: 200 }
        }

        Component.onCompleted: _read()

        Rectangle {
            id: box
            y: 5
            width: parent.width
            height: 40
            radius: 5
            color: palette.base
            border.width: 1
            border.color: LMCLook.baseBorder
            clip: true

            Row {
                x: 10
                height: parent.height
                spacing: 10

                // made only for the few commands that have extra settings
                Loader {
                    id: extrabutton
                    anchors.verticalCenter: parent.verticalCenter
                    active: cmdrow.extra !== ""
                    visible: active
                    sourceComponent: LMButtonIcon {
                        width: 25
                        height: 25
                        iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
                        accessibleName: qsTranslate("settingsmanager", "Sibling Settings")
                        onClicked: set_list.extrasettings.show(cmdrow.extra)
                    }
                }

                LMText {
                    width: Math.max(200, Math.min(box.width / 2, 350)) - (extrabutton.visible ? 35 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: cmdrow.desc
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.weight: LMCLook.fontWeightBold
                    font.pointSize: (LMCLook.fontSize + LMCLook.fontSizeS) / 2
                }

                LMButtonIcon {
                    id: addbutton
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    iconScale: 0.75
                    iconSource: "image://svg/:/" + LMCLook.iconShade + "/zoomin.svg"
                    accessibleName: cmdrow.desc
                    onClicked: {
                        set_list.extrasettings.hide()
                        LMCNotify.settingsmanagerSendCommand("newShortcut", [cmdrow.rowIndex])
                    }
                }

                ListView {
                    id: strip
                    // what the row leaves, so the last chip is not cut off
                    width: Math.max(0, box.width - x - 10)
                    height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    orientation: ListView.Horizontal
                    spacing: 10
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: cmdrow.combos
                    // only the few rows whose chips overflow get a scroll bar
                    ScrollBar.horizontal: stripbar.item
                    Loader {
                        id: stripbar
                        active: strip.contentWidth > strip.width
                        sourceComponent: LMHorizontalScrollBar {
                            parent: strip
                        }
                    }
                    delegate: Chip {
                        row: cmdrow
                    }

                    LMText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: cmdrow.combos.length === 0
                        text: qsTranslate("settingsmanager", "no key combination set")
                        font.weight: LMCLook.fontWeightBold
                        color: palette.disabled.text
                        opacity: 0.5
                    }
                }
            }
        }
    }

    content: [
        LMSettingSubtitle {
            id: subtitle
            title: qsTranslate("settingsmanager", "Shortcuts")
            showLineAbove: false
            noIndent: true
            helptext: qsTranslate("settingsmanager", "Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.")
        },

        Item {
            id: legend
            objectName: "legend"
            width: set_list.contentWidth
            height: visible ? legendtxt.height : 0
            visible: set_list.duplicateCombos.length > 0

            Item {
                id: legendmark
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                DuplicatePulse {
                    anchors.fill: parent
                    visible: legend.visible
                }
                Image {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    sourceSize: Qt.size(width, height)
                    source: legend.visible ? "image://svgcolor/green:://:::/light/zoomin.svg" : ""
                }
            }
            LMText {
                id: legendtxt
                x: legendmark.width + 5
                width: parent.width - x
                wrapMode: Text.WordWrap
                text: qsTranslate("settingsmanager", "This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).")
            }
        },

        LMLineEdit {
            id: filteredit
            width: set_list.contentWidth
            placeholderText: qsTranslate("settingsmanager", "Type here any text to filter the list of shortcuts and key/mouse combinations")
            // the rows a filter hides keep their place in the list at no height: from a
            // list scrolled down the rows it keeps would lie above the view
            onTextChanged: {
                set_list.applyFilter()
                listview.positionViewAtBeginning()
            }
        },

        // only the rows in view and a little beyond are made
        ListView {
            id: listview
            objectName: "shortcutlist"
            width: set_list.contentWidth
            height: Math.max(0, set_list.availableHeight - filteredit.height - (legend.visible ? legend.height : 0)
                             - subtitle.height - 3 * set_list.contentSpacing)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: LMVerticalScrollBar {}
            onContentYChanged: set_list.extrasettings.hide()
            model: set_list.list_shortcuts.length

            delegate: Loader {
                id: rowloader
                required property int index
                sourceComponent: set_list.list_shortcuts[index][0] === "-" ? headingComp : commandComp
                Component {
                    id: headingComp
                    HeadingRow { rowIndex: rowloader.index }
                }
                Component {
                    id: commandComp
                    CommandRow { rowIndex: rowloader.index }
                }
            }

            LMTextXL {
                objectName: "noshortcut"
                y: 100
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: set_list.shownCount === 0
                text: qsTranslate("settingsmanager", "no shortcut found")
                font.weight: LMCLook.fontWeightBold
                color: palette.disabled.text
                opacity: 0.5
            }
        }
    ]

    // Further settings of a command, over the bottom of the manager's viewport.
    Item {
        id: extrapanel

        property int targetHeight: 0
        readonly property bool shown: height > 0

        function show(key) {
            if (key !== "siblings") {
                console.warn("Unknown component:", key)
                return
            }
            if (targetHeight > 0)
                return
            // made by its own page's code; loaded by name so this page stands without it
            contentloader.source = "LMSettingsShortcutsSiblingSettings.qml"
            targetHeight = Math.min(250, set_list.availableHeight / 2)
        }
        function hide() {
            targetHeight = 0
        }

        parent: set_list._viewport
        z: 100
        width: parent !== null ? parent.width : 0
        height: targetHeight
        y: (parent !== null ? parent.height : 0) - height
        opacity: targetHeight > 0 ? 1 : 0
        visible: height > 0
        Behavior on height {
            enabled: set_list._animate
            NumberAnimation { duration: 200 }
        }
        Behavior on opacity {
            enabled: set_list._animate
            NumberAnimation { duration: 200 }
        }

        onShownChanged: {
            if (!shown)
                contentloader.source = ""
            set_list.checkForChanges()
        }

        Rectangle {
            anchors.fill: parent
            color: palette.base
            opacity: 0.9
        }
        Rectangle {
            width: parent.width
            height: 1
            color: palette.text
        }
        // nothing under the panel reacts while it is there
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
        Flickable {
            id: extraflick
            anchors.fill: parent
            anchors.margins: 5
            anchors.bottomMargin: 0
            contentHeight: contentloader.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: LMVerticalScrollBar {}

            Loader {
                id: contentloader
                width: extraflick.width
            }
        }
        LMButtonIcon {
            x: parent.width - width - 5
            y: 5
            width: 30
            height: 30
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
            onClicked: extrapanel.hide()
        }
    }
}
