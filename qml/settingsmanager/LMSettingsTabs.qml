import QtQuick
import QtQuick.Controls
import Lumento

// The column of categories and their pages. It remembers the current page of every
// category and publishes the open category with its page; the manager loads it.
// Every switch, of page or of category, asks first while edits are pending.
Flickable {
    id: tabs_top

    // the open category, and per category the id and position of its current page
    property int currentIndex: 0
    property var currentComponents: ["", "", "", "", "", "", "", ""]
    property var currentIndices: [0, 0, 0, 0, 0, 0, 0, 0]

    readonly property var _flickableNotInteractiveFor: ["4_list", "4_exsh", "4_dush"]
    readonly property bool makeFlickableInteractive: _flickableNotInteractiveFor.indexOf(
                                                         currentIndex + "_" + (currentComponents[currentIndex] ?? "")) === -1

    // "category_id" of the pages the program has; null lists every page
    property var listedPages: null

    readonly property alias confirmation: confirmUnsaved
    // where the confirmation is drawn: an item at the tabs' place, above what lies
    // beside them, into which it may reach where the column is too narrow for it
    property Item confirmationHost: null

    readonly property var categoryTitles: [
        qsTranslate("settingsmanager", "Interface"),
        qsTranslate("settingsmanager", "Image view"),
        qsTranslate("settingsmanager", "Thumbnails"),
        qsTranslate("settingsmanager", "File types"),
        qsTranslate("settingsmanager", "Keyboard & Mouse"),
        qsTranslate("settingsmanager", "Manage"),
        qsTranslate("settingsmanager", "Extensions"),
        qsTranslate("settingsmanager", "Other")
    ]

    readonly property var entries_modern: [
        ["ovin", qsTranslate("settingsmanager", "Overall Interface")],
        ["wimo", qsTranslate("settingsmanager", "Window mode")],
        ["wibu", qsTranslate("settingsmanager", "Window buttons")],
        ["acco", qsTranslate("settingsmanager", "Accent color")],
        ["fowe", qsTranslate("settingsmanager", "Font weight")],
        ["back", qsTranslate("settingsmanager", "Background")],
        ["noti", qsTranslate("settingsmanager", "Notification")],
        ["popo", qsTranslate("settingsmanager", "Popout")],
        ["edge", qsTranslate("settingsmanager", "Edges")],
        ["come", qsTranslate("settingsmanager", "Context Menu")],
        ["stin", qsTranslate("settingsmanager", "Status Info")]
    ]
    readonly property var entries_integrated: [
        ["ovin", qsTranslate("settingsmanager", "Overall Interface")],
        ["fowe", qsTranslate("settingsmanager", "Font weight")],
        ["back", qsTranslate("settingsmanager", "Background")],
        ["noti", qsTranslate("settingsmanager", "Notification")],
        ["come", qsTranslate("settingsmanager", "Context Menu")],
        ["stin", qsTranslate("settingsmanager", "Status Info")]
    ]
    readonly property var entries_others: [
        [
            ["look", qsTranslate("settingsmanager", "Look")],
            ["inte", qsTranslate("settingsmanager", "Interaction")],
            ["fili", qsTranslate("settingsmanager", "File list")],
            ["impr", qsTranslate("settingsmanager", "Image processing")],
            ["capr", qsTranslate("settingsmanager", "Cache and Preloading")],
            ["meta", qsTranslate("settingsmanager", "Metadata")],
            ["fata", qsTranslate("settingsmanager", "Face tags")]
        ], [
            ["imag", qsTranslate("settingsmanager", "Image")],
            ["info", qsTranslate("settingsmanager", "Information")],
            ["bar", qsTranslate("settingsmanager", "Thumbnail bar")],
            ["mana", qsTranslate("settingsmanager", "Manage")]
        ], [
            ["list", qsTranslate("settingsmanager", "File types"), "---"],
            ["anim", qsTranslate("settingsmanager", "Animated images")],
            ["raw", qsTranslate("settingsmanager", "RAW images")],
            ["arch", qsTranslate("settingsmanager", "Archives")],
            ["docu", qsTranslate("settingsmanager", "Documents")],
            ["vide", qsTranslate("settingsmanager", "Videos")],
            ["moti", qsTranslate("settingsmanager", "Motion/Live photos")],
            ["sphe", qsTranslate("settingsmanager", "Photo spheres")]
        ], [
            ["list", qsTranslate("settingsmanager", "Shortcuts")],
            ["exsh", qsTranslate("settingsmanager", "External Shortcuts")],
            ["dush", qsTranslate("settingsmanager", "Duplicate Shortcuts"), "---"],
            ["exmo", qsTranslate("settingsmanager", "Extra mouse settings")],
            ["exke", qsTranslate("settingsmanager", "Extra keyboard settings")]
        ], [
            ["seha", qsTranslate("settingsmanager", "Session handling")],
            ["tric", qsTranslate("settingsmanager", "Tray icon")],
            ["mana", qsTranslate("settingsmanager", "Manage")]
        ], [
            ["maex", qsTranslate("settingsmanager", "Manage")],
            ["exsh", qsTranslate("settingsmanager", "Shortcuts")]
        ], [
            ["fidi", qsTranslate("settingsmanager", "File dialog")],
            ["slsh", qsTranslate("settingsmanager", "Slideshow")],
            ["maps", qsTranslate("settingsmanager", "Map explorer")]
        ]
    ]

    // the listed pages of each category, fixed at creation (category 0 by the variant then)
    property var entries: [[], [], [], [], [], [], [], []]

    // only opening a category slides its pages in; the first layout does not
    readonly property bool _animate: !LMCSettings.generalDisableAllAnimations && switchTimer.running
    onCurrentIndexChanged: switchTimer.restart()

    Timer {
        id: switchTimer
        interval: 250
    }

    width: 300
    height: parent ? parent.height : 0
    clip: true
    contentWidth: width
    contentHeight: tabcol.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: LMVerticalScrollBar { id: scrollbar }

    function _listed(c, id) {
        return listedPages === null || listedPages === undefined || listedPages.indexOf(c + "_" + id) !== -1
    }

    // The title of a page, read from the tables above on every call: a binding on it
    // follows a change of language, which the fixed list of entries does not.
    function titleOf(c, id) {
        const table = c === 0 ? (entries_modern.concat(entries_integrated)) : entries_others[c - 1]
        const row = table === undefined ? undefined : table.find(e => e[0] === id)
        return row === undefined ? id : row[1]
    }

    function positionOf(c, id) {
        if (c < 0 || c >= entries.length)
            return -1
        return entries[c].findIndex(e => e[0] === id)
    }

    function hasPages(c) {
        return c >= 0 && c < entries.length && entries[c].length > 0
    }

    Component.onCompleted: {
        const all = [LMCSettings.generalInterfaceVariant === "modern" ? entries_modern : entries_integrated].concat(entries_others)
        const listed = []
        for (let c = 0; c < all.length; ++c)
            listed.push(all[c].filter(e => tabs_top._listed(c, e[0])))
        entries = listed
        currentComponents = listed.map(l => l.length > 0 ? l[0][0] : "")
        let first = listed.findIndex(l => l.length > 0)
        currentIndex = first < 0 ? 0 : first
    }

    // Makes the page current, without asking.
    function _apply(mainCat, subCat, subCatIndex) {
        const sameIndex = mainCat === currentIndex
        if (mainCat >= 0 && mainCat < 8) {
            const ind = currentIndices.slice()
            ind[mainCat] = subCatIndex
            currentIndices = ind
        }
        const comp = currentComponents.slice()
        if (mainCat >= 0 && mainCat < 8)
            comp[mainCat] = subCat
        currentComponents = comp
        if (mainCat >= 0 && mainCat < 8 && !sameIndex)
            currentIndex = mainCat
    }

    // Every switch comes here: with edits pending the confirmation asks first.
    function changeCategory(mainCat, subCat, subCatIndex) {
        if (LMCConstants.settingsManagerSettingChanged) {
            confirmUnsaved.ind = mainCat
            confirmUnsaved.cat = subCat
            confirmUnsaved.catIndex = subCatIndex
            confirmUnsaved.opacity = 1
            return
        }
        _apply(mainCat, subCat, subCatIndex)
    }

    function openMainCategory(c) {
        if (c === currentIndex || !hasPages(c))
            return
        changeCategory(c, currentComponents[c], currentIndices[c])
    }

    function gotoSubCategory(dir) {
        const list = entries[currentIndex]
        const L = list.length
        if (L === 0)
            return
        const p = currentIndices[currentIndex]
        let n
        if (dir === 1)
            n = p < L - 1 ? p + 1 : 0
        else
            n = p > 0 ? p - 1 : L - 1
        changeCategory(currentIndex, list[n][0], n)
    }

    function gotoMainCategory(dir) {
        let c = currentIndex
        for (let i = 0; i < 8; ++i) {
            if (dir === 1)
                c = c < 7 ? c + 1 : 0
            else
                c = c > 0 ? c - 1 : 7
            if (hasPages(c))
                break
        }
        openMainCategory(c)
    }

    Connections {
        target: confirmUnsaved
        function onUpdateTabTo(mainCat, subCat, subCatIndex) {
            const same = mainCat === tabs_top.currentIndex && tabs_top.currentComponents[mainCat] === subCat
            tabs_top._apply(mainCat, subCat, subCatIndex)
            // the page stays: what was staged on it must go all the same
            if (same)
                LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            if (what === "showSettings") {
                if (args.length < 2)
                    return
                const c = parseInt(args[0])
                const pos = tabs_top.positionOf(c, args[1])
                // a page this category does not have leaves the shown one
                if (pos < 0)
                    return
                tabs_top.changeCategory(c, args[1], pos)
            } else if (what === "showExtensionSettings") {
                const pos = tabs_top.positionOf(6, "maex")
                if (pos >= 0)
                    tabs_top.changeCategory(6, "maex", pos)
            }
        }
    }

    Column {
        id: tabcol
        width: tabs_top.width - (scrollbar.visible && scrollbar.size < 1 ? scrollbar.width : 0)
        Behavior on width {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 20 }
        }

        Repeater {
            model: 8

            Column {
                id: category
                required property int index
                readonly property bool open: tabs_top.currentIndex === index
                width: tabcol.width
                visible: tabs_top.hasPages(index)

                LMTabButton {
                    width: category.width
                    settingsManagerMainTab: true
                    text: tabs_top.categoryTitles[category.index]
                    isCurrentTab: category.open
                    lineAbove: category.index > 0 && tabs_top.currentIndex === category.index - 1
                    onClicked: tabs_top.openMainCategory(category.index)
                }

                Item {
                    width: category.width
                    height: category.open ? subcol.height : 0
                    clip: true
                    visible: height > 1
                    enabled: category.open
                    Behavior on height {
                        enabled: tabs_top._animate
                        NumberAnimation { duration: 200 }
                    }

                    Column {
                        id: subcol
                        x: 20
                        width: category.width - 20

                        Repeater {
                            model: tabs_top.entries[category.index]

                            LMTabButton {
                                id: subtab
                                required property var modelData
                                required property int index
                                width: subcol.width
                                text: tabs_top.titleOf(category.index, modelData[0])
                                isCurrentTab: tabs_top.currentComponents[category.index] === modelData[0]
                                onClicked: tabs_top.changeCategory(category.index, modelData[0], index)

                                Rectangle {
                                    y: subtab.height - 1
                                    width: subtab.width
                                    height: 1
                                    color: palette.text
                                    opacity: 0.1
                                    visible: subtab.modelData.length > 2 && subtab.modelData[2] === "---"
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    LMSettingsConfirmUnsaved {
        id: confirmUnsaved
        parent: tabs_top.confirmationHost ?? tabs_top.contentItem
        anchors.fill: undefined
        width: Math.max(tabs_top.width, boxWidth + 40)
        height: tabs_top.height
    }
}
