import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF
import "../../ongoing/modern/LMWindowButtonsEntries.js" as Entries

// "Window buttons": which buttons the modern window shows in its top right corner, in
// which order and with which of the flags "only in fullscreen" (F), "only when
// windowed" (W) and "above everything else" (T), stored as "name_F|W|T"; their size
// and colours, and when they show. Entries of another form keep their place and are
// written back as they were.
LMSetting {
    id: set_wibu

    readonly property var names: ["left", "right", "menu", "ontop", "fullscreen", "minimize", "maximize", "close"]
    readonly property var labels: ({
        "left": qsTranslate("settingsmanager", "previous image"),
        "right": qsTranslate("settingsmanager", "next image"),
        "menu": qsTranslate("settingsmanager", "main menu"),
        "ontop": qsTranslate("settingsmanager", "keep window on top"),
        "fullscreen": qsTranslate("settingsmanager", "toggle fullscreen"),
        "minimize": qsTranslate("settingsmanager", "minimize window"),
        "maximize": qsTranslate("settingsmanager", "maximize window"),
        "close": qsTranslate("settingsmanager", "close window")
    })
    readonly property bool onWindows: LMCScriptsConfig.amIOnWindows()
    readonly property var icons: ({
        "left": "leftarrow",
        "right": "rightarrow",
        "menu": "menu",
        "ontop": "keepforeground",
        "fullscreen": "fullscreen_on",
        "minimize": onWindows ? "windows-minimize" : "minimize",
        "maximize": onWindows ? "windows-maximize" : "maximize",
        "close": "close"
    })

    property var curEntries: []

    function icon(name) {
        return "image://svg/:/" + LMCLook.iconShade + "/" + name + ".svg"
    }

    function populateModel() {
        const rows = []
        for (let j = 0; j < curEntries.length; ++j) {
            const e = Entries.parse(curEntries[j])
            rows.push({ component: e.name, fullscreenonly: e.fullscreenonly, windowedonly: e.windowedonly, alwaysontop: e.alwaysontop })
        }
        flagmenu.close()
        flagmenu.tile = null
        strip.populate(rows)
    }

    function addEntry(name) {
        curEntries.push(name + "_0|0|1")
        populateModel()
        checkForChanges()
    }

    function removeEntry(index) {
        curEntries.splice(index, 1)
        populateModel()
        checkForChanges()
    }

    function moveEntry(from, to) {
        const e = curEntries.splice(from, 1)[0]
        curEntries.splice(to, 0, e)
        checkForChanges()
    }

    // The flags of the entry at `index`, for a tile at least 500 ms old: the states a
    // tile is built with never count as an edit.
    function setFlags(index, tile, fullscreenonly, windowedonly, alwaysontop) {
        if (tile === null || !tile.hasBeenSetup || index < 0 || index >= curEntries.length)
            return
        const e = Entries.parse(curEntries[index])
        if (e.fullscreenonly === fullscreenonly && e.windowedonly === windowedonly && e.alwaysontop === alwaysontop)
            return
        curEntries[index] = e.name + "_" + [fullscreenonly, windowedonly, alwaysontop].map(b => b ? "1" : "0").join("|")
        populateModel()
        checkForChanges()
    }

    function load() {
        settingsLoaded = false
        showcheck.loadAndSetDefault(LMCSettings.interfaceWindowButtonsShow)
        sizeslider.loadAndSetDefault(LMCSettings.interfaceWindowButtonsSize)
        curEntries = LMCSettings.interfaceWindowButtonsItems.slice()
        populateModel()
        accentcheck.loadAndSetDefault(LMCSettings.interfaceWindowButtonsFollowAccentColor)
        autohide.loadAndSetDefault(LMCSettings.interfaceWindowButtonsAutoHide, LMCSettings.interfaceWindowButtonsAutoHideTopEdge,
                                   LMCSettings.interfaceWindowButtonsAutoHideTimeout)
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
        LMCConstants.settingsManagerSettingChanged = showcheck.hasChanged() || sizeslider.hasChanged()
                || !LMF.areTwoListsEqual(curEntries, LMCSettings.interfaceWindowButtonsItems) || autohide.hasChanged()
                || accentcheck.hasChanged()
    }

    function applyChanges() {
        LMCSettings.interfaceWindowButtonsShow = showcheck.checked
        LMCSettings.interfaceWindowButtonsItems = curEntries.slice()
        LMCSettings.interfaceWindowButtonsSize = sizeslider.value
        LMCSettings.interfaceWindowButtonsFollowAccentColor = accentcheck.checked
        LMCSettings.interfaceWindowButtonsAutoHide = autohide.autoHide
        LMCSettings.interfaceWindowButtonsAutoHideTopEdge = autohide.topEdge
        LMCSettings.interfaceWindowButtonsAutoHideTimeout = autohide.timeoutMs
        showcheck.saveDefault()
        sizeslider.saveDefault()
        accentcheck.saveDefault()
        autohide.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        sizeslider.acceptValue()
        autohide.acceptValue()
    }

    // One menu for all tiles; any change that reaches the list rebuilds the tiles and
    // closes it.
    LMMenu {
        id: flagmenu
        objectName: "flagmenu"

        property int index: -1
        property Item tile: null
        property bool filling: false

        function openFor(i, t) {
            index = i
            tile = t
            filling = true
            const e = Entries.parse(set_wibu.curEntries[i])
            // both stored: F wins, as on the tile
            fsonly.checked = e.fullscreenonly
            winonly.checked = e.windowedonly && !e.fullscreenonly
            ontop.checked = e.alwaysontop
            filling = false
            popup(t, 0, t.height)
        }
        function changed() {
            if (!filling)
                set_wibu.setFlags(index, tile, fsonly.checked, winonly.checked, ontop.checked)
        }

        LMMenuItem {
            id: fsonly
            objectName: "fsonly"
            checkable: true
            text: qsTranslate("settingsmanager", "only in fullscreen")
            onCheckedChanged: {
                if (checked && !flagmenu.filling)
                    winonly.checked = false
                flagmenu.changed()
            }
        }
        LMMenuItem {
            id: winonly
            objectName: "winonly"
            checkable: true
            text: qsTranslate("settingsmanager", "only when windowed")
            onCheckedChanged: {
                if (checked && !flagmenu.filling)
                    fsonly.checked = false
                flagmenu.changed()
            }
        }
        LMMenuSeparator {}
        LMMenuItem {
            id: ontop
            objectName: "ontop"
            checkable: true
            text: qsTranslate("settingsmanager", "above everything else")
            onCheckedChanged: flagmenu.changed()
        }
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Window buttons")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can show various integrated window buttons in the top right corner of the window. In addition to all standard window buttons several custom buttons are available, for instance navigation buttons for the current folder. Here the buttons can be arranged in any order. A context menu for each entry offers options to only show a button in fullscreen or when windowed, or to keep it above any other window.")
        },

        LMCheckBox {
            id: showcheck
            objectName: "showcheck"
            enforceMaxWidth: set_wibu.contentWidth
            text: qsTranslate("settingsmanager", "enable integrated window buttons")
            onCheckedChanged: set_wibu.checkForChanges()
        },

        LMSettingsInterfaceTileStrip {
            id: strip
            objectName: "strip"
            width: set_wibu.contentWidth - 5
            color: palette.alternateBase
            enabled: showcheck.checked
            opacity: enabled ? 1 : 0.8
            view.opacity: enabled ? 1 : 0.1
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 150 }
            }
            dragParent: set_wibu.parent
            labelFor: function(row) { return set_wibu.labels[row.component] ?? "" }
            onRemoveRequested: (index) => set_wibu.removeEntry(index)
            onMoveRequested: (from, to) => set_wibu.moveEntry(from, to)
            onDragFinished: set_wibu.populateModel()
            onTileRightClicked: (index, tile) => flagmenu.openFor(index, tile)
            tileContent: Item {
                id: wbtile
                readonly property var host: parent
                // none while the tile goes away
                readonly property var row: host !== null && host.row !== null ? host.row : ({})
                readonly property real h: height
                Image {
                    id: wbicon
                    x: (parent.width - width) / 2
                    y: 0.1 * wbtile.h
                    width: 0.75 * wbtile.h
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: wbtile.row.component in set_wibu.icons ? set_wibu.icon(set_wibu.icons[wbtile.row.component]) : ""
                    onWidthChanged: strip.recordWidth(width)
                    Component.onCompleted: strip.recordWidth(width)
                }
                Image {
                    objectName: "mark_fw"
                    x: parent.width - width - 3
                    y: parent.height - height - 3
                    width: 0.2 * wbtile.h
                    height: width
                    sourceSize: Qt.size(width, height)
                    visible: wbtile.row.fullscreenonly === true || wbtile.row.windowedonly === true
                    source: !visible ? "" : set_wibu.icon(wbtile.row.fullscreenonly ? "fullscreen_on" : "computer")
                }
                Image {
                    objectName: "mark_t"
                    x: 3
                    y: parent.height - height - 3
                    width: 0.2 * wbtile.h
                    height: width
                    sourceSize: Qt.size(width, height)
                    visible: wbtile.row.alwaysontop === true
                    source: visible ? set_wibu.icon("thumbnail") : ""
                }
            }
        },

        LMText {
            text: qsTranslate("settingsmanager", "(a right click on an entry shows more options)")
            enabled: showcheck.checked
            opacity: enabled ? 1 : 0.8
        },

        Row {
            spacing: 10
            enabled: showcheck.checked
            opacity: enabled ? 1 : 0.8
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 150 }
            }
            LMComboBox {
                id: addbox
                objectName: "addbox"
                model: set_wibu.names.map(n => set_wibu.labels[n])
            }
            LMButton {
                objectName: "add"
                smallerVersion: true
                text: qsTranslate("settingsmanager", "add")
                onClicked: set_wibu.addEntry(set_wibu.names[addbox.currentIndex])
            }
        },

        Column {
            spacing: 10
            width: set_wibu.contentWidth
            enabled: showcheck.checked
            opacity: enabled ? 1 : 0.8
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 150 }
            }
            // the configuration check keeps 5 to 25: a larger size would not last
            LMAdvancedSlider {
                id: sizeslider
                objectName: "size"
                width: set_wibu.contentWidth
                title: qsTranslate("settingsmanager", "Size:")
                minval: 5
                maxval: 25
                suffix: " px"
                onValueChanged: set_wibu.checkForChanges()
            }
            Item {
                width: 1
                height: 1
            }
            LMCheckBox {
                id: accentcheck
                objectName: "accentcheck"
                enforceMaxWidth: set_wibu.contentWidth
                text: qsTranslate("settingsmanager", "Color scheme of buttons follows accent color")
                onCheckedChanged: set_wibu.checkForChanges()
            }
            LMSettingsResetButton {
                objectName: "reset1"
                onResetToDefaults: {
                    showcheck.checked = LMCSettings.getDefaultForInterfaceWindowButtonsShow()
                    sizeslider.setValue(LMCSettings.getDefaultForInterfaceWindowButtonsSize())
                    set_wibu.curEntries = LMCSettings.getDefaultForInterfaceWindowButtonsItems().slice()
                    set_wibu.populateModel()
                    accentcheck.checked = LMCSettings.getDefaultForInterfaceWindowButtonsFollowAccentColor()
                    set_wibu.checkForChanges()
                }
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Visibility")
        },

        LMSettingsInterfaceAutoHide {
            id: autohide
            objectName: "autohide"
            width: set_wibu.contentWidth
            enabled: showcheck.checked
            opacity: enabled ? 1 : 0.8
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 150 }
            }
            onEdited: set_wibu.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset2"
            onResetToDefaults: {
                autohide.stage(LMCSettings.getDefaultForInterfaceWindowButtonsAutoHide(),
                               LMCSettings.getDefaultForInterfaceWindowButtonsAutoHideTopEdge(),
                               LMCSettings.getDefaultForInterfaceWindowButtonsAutoHideTimeout())
                set_wibu.checkForChanges()
            }
        }
    ]
}
