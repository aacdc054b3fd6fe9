import QtQuick
import QtQuick.Controls
import Lumento

// "File types": every format of every loading plug-in, switched per cell, per row, per
// category, per plug-in or all at once. The plug-ins own what is enabled: edits go
// into a journal that apply replays in order; revert rebuilds from the plug-ins.
// The rows live as data (one record per format), so the broadcasts and the count
// reach rows that are filtered out or have no delegate.
LMSetting {
    id: set_ft

    disabledAutoIndentation: true
    addBlankSpaceBottom: false

    // where the formats and their switches come from; tests give a table of their own
    property var handler: LMCImageHandler

    // [plug-in name, format id, enabled], in the order made; never merged
    property var changes: []
    property var plugins: []
    // one record per format, sorted by description, then id:
    // { entry, description, suffixes, category, supported, cells, ... }
    property var rows: []
    // indices into rows that pass the filters, in row order
    property var shown: []
    // what the list's model holds, in the same order (ascending indices into rows)
    property var _modelRows: []
    // bumped on every change of a record, so the delegates read them again
    property int revision: 0
    property int countEnabled: 0
    readonly property var categories: ["image", "archive", "document", "video"]
    // width units of the columns: the label's length, at least 5
    readonly property var columnUnits: plugins.map(p => Math.max(5, p.length))
    readonly property int allUnits: columnUnits.reduce((a, b) => a + b, 0)

    signal enableEverything()
    signal setEnableCategory(string cat, bool enabled)
    signal setEnablePlugin(string plugin, bool enabled)

    function load() {
        settingsLoaded = false
        changes = []
        const ids = Array.from(handler.getEnabledFormats()).concat(Array.from(handler.getDisabledFormats()))
        const seen = {}
        const names = Array.from(handler.getPluginNames())
        const made = []
        for (const id of ids) {
            if (seen[id])
                continue
            seen[id] = true
            const description = handler.getFormatName(id)
            const suffixes = Array.from(handler.getAllSuffixesForFormat(id))
            const supported = Array.from(handler.getPluginsForFormat(id))
            made.push({
                entry: id,
                description: description,
                descriptionLower: description.toLowerCase(),
                suffixes: suffixes,
                suffixText: suffixes.join("\n"),
                category: handler.getCategoryForFormat(id),
                supported: supported,
                supportedLower: supported.join("\n").toLowerCase(),
                supportedMask: names.map(p => supported.indexOf(p) !== -1),
                cells: names.map(p => handler.isEnabled(p, id) ? 1 : 0)
            })
        }
        // code units, no locale; two formats of one description each keep their row
        made.sort((a, b) => a.description < b.description ? -1 : (a.description > b.description ? 1 : a.entry - b.entry))
        plugins = names
        rows = made
        refilter()
        recount()
        revision++
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        for (const c of changes)
            handler.setEnabled(c[0], c[1], c[2])
        changes = []
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = changes.length > 0
    }

    function passesFilter(row, d, p) {
        if (d !== "" && row.descriptionLower.indexOf(d) === -1 && row.suffixText.indexOf(d) === -1)
            return false
        return p === "" || row.supportedLower.indexOf(p) !== -1
    }

    function refilter() {
        // the search text is lower-cased, the suffixes are compared as stored
        const d = descfilter.text.toLowerCase()
        const p = pluginfilter.text.toLowerCase()
        const r = []
        for (let i = 0; i < rows.length; ++i)
            if (passesFilter(rows[i], d, p))
                r.push(i)
        shown = r
        _syncModel(r)
    }

    // The list's model follows `shown` by removing and inserting runs, so the rows that
    // stay keep their delegates while a filter is typed or cleared.
    function _syncModel(next) {
        const cur = _modelRows
        const out = []
        let i = 0
        let j = 0
        let pos = 0
        while (i < cur.length || j < next.length) {
            const a = i < cur.length ? cur[i] : Infinity
            const b = j < next.length ? next[j] : Infinity
            if (a === b) {
                out.push(a)
                ++i
                ++j
                ++pos
            } else if (a < b) {
                let n = 0
                while (i < cur.length && cur[i] < b) {
                    ++i
                    ++n
                }
                shownModel.remove(pos, n)
            } else {
                const run = []
                while (j < next.length && next[j] < a) {
                    run.push({ rowIndex: next[j] })
                    out.push(next[j])
                    ++j
                }
                shownModel.insert(pos, run)
                pos += run.length
            }
        }
        _modelRows = out
    }

    ListModel {
        id: shownModel
    }

    function recount() {
        let n = 0
        for (const r of rows)
            if (r.cells.indexOf(1) !== -1)
                n++
        countEnabled = n
    }

    // sets one cell and journals it; the caller announces the batch
    function _stage(row, col, on) {
        row.cells[col] = on ? 1 : 0
        changes.push([plugins[col], row.entry, on])
    }

    function _checkAll(row, on) {
        for (let c = 0; c < plugins.length; ++c)
            if (row.supportedMask[c])
                _stage(row, c, on)
    }

    function _changed() {
        changes = changes
        recount()
        revision++
        checkForChanges()
    }

    function toggleCell(rowIndex, col) {
        const row = rows[rowIndex]
        if (row === undefined || !row.supportedMask[col])
            return
        _stage(row, col, row.cells[col] === 0)
        _changed()
    }

    function enabledCells(row) {
        let n = 0
        for (let c = 0; c < row.cells.length; ++c)
            if (row.supportedMask[c] && row.cells[c] === 1)
                n++
        return n
    }

    // all on turns all off; partly or none turns all on
    function toggleRow(rowIndex) {
        const row = rows[rowIndex]
        if (row === undefined)
            return
        _checkAll(row, enabledCells(row) !== row.supported.length)
        _changed()
    }

    onEnableEverything: {
        for (const r of rows)
            _checkAll(r, true)
        _changed()
    }

    onSetEnableCategory: (cat, enabled) => {
        for (const r of rows)
            if (r.category !== "" && r.category === cat)
                _checkAll(r, enabled)
        _changed()
    }

    onSetEnablePlugin: (plugin, enabled) => {
        const col = plugins.indexOf(plugin)
        if (col === -1)
            return
        for (const r of rows)
            if (r.supportedMask[col])
                _stage(r, col, enabled)
        _changed()
    }

    Connections {
        target: LMCNotify
        function onSettingsmanagerSendCommand(what, args) {
            if (what !== "filetypesToggle" || args === undefined || args.length < 3)
                return
            const index = Number(args[1])
            if (!Number.isInteger(index) || index < 0)
                return
            if (args[0] === "categories") {
                if (index < set_ft.categories.length)
                    set_ft.setEnableCategory(set_ft.categories[index], Boolean(args[2]))
            } else if (args[0] === "plugins") {
                const names = handler.getPluginNames()
                if (index < names.length)
                    set_ft.setEnablePlugin(names[index], Boolean(args[2]))
            }
        }
    }

    function _escaped(t) {
        return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    // Tab, Ctrl+S and Ctrl+R belong to the settings manager, also inside a filter. The
    // program's key hook has handed the key to the manager already: sending it again
    // made Ctrl+Tab, which lands on this page with a filter focused, move on twice.
    function _keepManagerKeys(event) {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab
                || ((event.key === Qt.Key_S || event.key === Qt.Key_R) && event.modifiers === Qt.ControlModifier))
            event.accepted = true
    }

    content: [
        Column {
            id: head
            width: set_ft.contentWidth
            spacing: 10

            Row {
                spacing: 10
                LMButton {
                    id: togglecat
                    objectName: "togglecategory"
                    text: qsTranslate("settingsmanager", "Toggle a category")
                    onClicked: LMCNotify.settingsmanagerSendCommand("filetypesToggleCategories", [])
                }
                LMButton {
                    objectName: "toggleplugin"
                    text: qsTranslate("settingsmanager", "Toggle a plugin")
                    onClicked: LMCNotify.settingsmanagerSendCommand("filetypesTogglePlugins", [])
                }
                Rectangle {
                    width: 2
                    height: togglecat.height
                    color: palette.text
                }
                LMButton {
                    objectName: "enableeverything"
                    text: qsTranslate("settingsmanager", "Enable everything")
                    onClicked: set_ft.enableEverything()
                }
            }

            LMText {
                objectName: "countline"
                text: qsTranslate("settingsmanager", "%1 file formats are enabled across %2 plugins.")
                      .arg("<b>" + set_ft.countEnabled + "</b>").arg("<b>" + set_ft.plugins.length + "</b>")
            }

            Item {
                width: 1
                height: 1
            }

            Row {
                spacing: 10
                LMLineEdit {
                    id: descfilter
                    objectName: "descfilter"
                    width: set_ft.contentWidth / 2 - 5
                    placeholderText: qsTranslate("settingsmanager", "Search by description or file ending")
                    onTextChanged: set_ft.refilter()
                    Keys.onPressed: (event) => set_ft._keepManagerKeys(event)
                }
                LMLineEdit {
                    id: pluginfilter
                    objectName: "pluginfilter"
                    width: set_ft.contentWidth / 2 - 5
                    placeholderText: qsTranslate("settingsmanager", "Search by image library or category")
                    onTextChanged: set_ft.refilter()
                    Keys.onPressed: (event) => set_ft._keepManagerKeys(event)
                }
            }
        },

        LMText {
            id: widthwarning
            objectName: "widthwarning"
            width: set_ft.contentWidth
            visible: set_ft.contentWidth < 600
            color: "red"
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("settingsmanager", "Increase the window size for better seeing all the details.")
        },

        ListView {
            id: formatlist
            objectName: "formatlist"
            width: set_ft.contentWidth
            height: Math.max(0, set_ft.availableHeight - head.height - set_ft.contentSpacing - 10
                             - (widthwarning.visible ? widthwarning.height + 10 : 0))
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: shownModel
            // rows scrolled out are used again for the rows scrolled in
            reuseItems: true
            ScrollBar.vertical: LMVerticalScrollBar { id: listscroll }

            readonly property int cellRowWidth: 2 * (width - 20 - listscroll.width) / 3

            delegate: Rectangle {
                id: deleg

                required property int rowIndex
                readonly property var record: { void set_ft.revision; return set_ft.rows[rowIndex] }
                readonly property var cells: { void set_ft.revision; return record !== undefined ? record.cells.slice() : [] }
                readonly property int howManyEnabled: { void cells; return record !== undefined ? set_ft.enabledCells(record) : 0 }
                readonly property int supportedCount: record !== undefined ? record.supported.length : 0
                property Item hoveredCell: null

                ListView.onPooled: hoveredCell = null

                width: formatlist.width
                height: 50
                color: palette.alternateBase
                clip: true

                Rectangle {
                    y: parent.height - 1
                    width: parent.width
                    height: 1
                    color: LMCLook.baseBorder
                }

                Row {
                    x: 10
                    height: parent.height
                    spacing: 10

                    LMCheckBox {
                        id: formatbox
                        width: (formatlist.width - 30) / 3
                        height: deleg.height
                        tristate: true
                        elide: Text.ElideMiddle
                        text: deleg.record !== undefined ? deleg.record.description : ""
                        font.strikeout: checkState === Qt.Unchecked
                        tooltip: deleg.record !== undefined
                                 ? "<b>" + set_ft._escaped(deleg.record.description) + "</b><br>*." + set_ft._escaped(deleg.record.suffixes.join(", *."))
                                 : ""
                        checkState: deleg.howManyEnabled > 0 && deleg.howManyEnabled === deleg.supportedCount
                                    ? Qt.Checked : (deleg.howManyEnabled > 0 ? Qt.PartiallyChecked : Qt.Unchecked)
                        onClicked: {
                            set_ft.toggleRow(deleg.rowIndex)
                            checkState = Qt.binding(() => deleg.howManyEnabled > 0 && deleg.howManyEnabled === deleg.supportedCount
                                                    ? Qt.Checked : (deleg.howManyEnabled > 0 ? Qt.PartiallyChecked : Qt.Unchecked))
                        }
                    }

                    // The cells come over the frames after their row: made with the row,
                    // the rows on screen took their cells' making all in one frame when the
                    // page showed. A row the list uses again keeps its cells.
                    Loader {
                        id: cellrow
                        width: formatlist.cellRowWidth
                        height: deleg.height
                        asynchronous: true

                        sourceComponent: Row {
                            Repeater {
                                model: set_ft.plugins

                                // light on purpose: a row has a cell per plug-in, and rows are
                                // made while scrolling and filtering
                                Rectangle {
                                    id: cell

                                    required property string modelData
                                    required property int index
                                    readonly property bool supported: deleg.record !== undefined && deleg.record.supportedMask[index] === true
                                    readonly property bool checked: deleg.cells[index] === 1

                                    width: set_ft.allUnits > 0 ? set_ft.columnUnits[index] * cellrow.width / set_ft.allUnits : 0
                                    height: deleg.height
                                    color: palette.alternateBase
                                    border.width: 1
                                    border.color: LMCLook.baseBorder
                                    opacity: supported ? 1 : 0.2

                                    Accessible.role: Accessible.Button
                                    Accessible.name: modelData
                                    Accessible.onPressAction: set_ft.toggleCell(deleg.rowIndex, index)

                                    // the frame with its fill at 30 %
                                    Rectangle {
                                        anchors.fill: parent
                                        anchors.margins: 5
                                        radius: 10
                                        visible: cell.supported
                                        color: cell.checked ? Qt.rgba(0, 0.5, 0, 0.3) : Qt.rgba(1, 0, 0, 0.3)
                                        border.width: 1
                                        border.color: cell.checked ? "green" : "red"
                                    }

                                    Text {
                                        anchors.fill: parent
                                        anchors.margins: 5
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        elide: Text.ElideMiddle
                                        textFormat: Text.PlainText
                                        color: palette.text
                                        font.weight: LMCLook.fontWeightNormal
                                        font.pointSize: cellrow.width / Math.max(1, set_ft.plugins.length) < 75 ? LMCLook.fontSizeS : LMCLook.fontSize
                                        text: cell.modelData
                                    }

                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: cell.supported ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        onContainsMouseChanged: {
                                            if (containsMouse)
                                                deleg.hoveredCell = cell
                                            else if (deleg.hoveredCell === cell)
                                                deleg.hoveredCell = null
                                        }
                                        onClicked: {
                                            if (cell.supported)
                                                set_ft.toggleCell(deleg.rowIndex, cell.index)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // one tip per row, made while the pointer rests on a cell
                Timer {
                    id: tipdelay
                    interval: 250
                    running: deleg.hoveredCell !== null
                }
                Loader {
                    active: deleg.hoveredCell !== null && !tipdelay.running
                    sourceComponent: LMToolTip {
                        readonly property Item cell: deleg.hoveredCell
                        parent: cell
                        x: cell !== null ? (cell.width - width) / 2 : 0
                        y: -height - 5
                        visible: cell !== null
                        text: cell === null ? ""
                              : cell.supported ? (cell.checked ? qsTranslate("settingsmanager", "Click to disable plugin:")
                                                               : qsTranslate("settingsmanager", "Click to enable plugin:"))
                                                 + " <b>" + set_ft._escaped(cell.modelData) + "</b>"
                                               : qsTranslate("settingsmanager", "format not supported by this plugin")
                    }
                }
            }
        }
    ]
}
