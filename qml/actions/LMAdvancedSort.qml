import QtQuick
import Lumento

// "Advanced image sort": the criterion on a tab bar, per page the direction and
// (colours, luminosity) the quality or (date) the priority of the date sources.
// Every show loads the stored choices; only starting a sort stores them, and only
// those of the page that is current then.
LMTemplate {
    id: advancedsort_top

    elementId: "AdvancedSort"
    title: qsTranslate("advancedsort", "Advanced image sort")

    signal loadData()
    signal saveData()

    readonly property var criteria: ["resolution", "dominantcolor", "averagecolor", "luminosity", "exifdate"]
    readonly property var qualities: ["low", "medium", "high"]
    readonly property var tabTexts: [qsTranslate("advancedsort", "Resolution"), qsTranslate("advancedsort", "Dominant color"),
                                     qsTranslate("advancedsort", "Average color"), qsTranslate("advancedsort", "Luminosity"),
                                     qsTranslate("advancedsort", "Date")]
    readonly property var headings: [qsTranslate("advancedsort", "Sort by image resolution"),
                                     qsTranslate("advancedsort", "Sort by dominant color"),
                                     qsTranslate("advancedsort", "Sort by average color"),
                                     qsTranslate("advancedsort", "Sort by luminosity"),
                                     qsTranslate("advancedsort", "Sort by date")]

    // the date sources in priority order, each {label, key}
    property var ordering: [
        { label: qsTranslate("advancedsort", "Exif tag: Original date/time"), key: "exiforiginal" },
        { label: qsTranslate("advancedsort", "Exif tag: Digitized date/time"), key: "exifdigital" },
        { label: qsTranslate("advancedsort", "File creation date"), key: "filecreation" },
        { label: qsTranslate("advancedsort", "File modification date"), key: "filemodification" }
    ]

    property alias bar: bar
    property alias working: working
    readonly property bool busy: working.visible

    // the frame's buttons arrive by binding once the loader adopts the element
    onButton1Changed: {
        if (button1 !== null)
            button1.text = qsTranslate("advancedsort", "Sort images")
    }
    onButton2Changed: {
        if (button2 !== null)
            button2.text = button2.genericStringCancel
    }

    function showing() {
        LMCConstants.modalAdvancedSortOpen = true
        working.hide()
        loadData()
        if (LMCConstants.advancedSortQuickStart) {
            doQuickSort.restart()
            LMCConstants.advancedSortQuickStart = false
        }
        return true
    }

    function hiding() {
        LMCConstants.modalAdvancedSortOpen = false
        return true
    }

    function button1Action() { doSorting() }
    function button2Action() { hide() }

    function doSorting() {
        saveData()
        LMCFileFolderModel.advancedSortMainView(LMCSettings.imageviewAdvancedSortCriteria,
                                                LMCSettings.imageviewAdvancedSortAscending,
                                                LMCSettings.imageviewAdvancedSortQuality,
                                                LMCSettings.imageviewAdvancedSortDateCriteria)
        working.showBusy()
    }

    function cancelSorting() {
        LMCFileFolderModel.advancedSortMainViewCANCEL()
        working.hide()
    }

    // Rebuilds the priority list in the stored order; a stored key that names no
    // source takes the first entry of the list as it stood.
    function loadOrdering(keys) {
        const current = ordering
        const rebuilt = []
        for (const k of keys) {
            const found = current.find(e => e.key === k)
            rebuilt.push(found !== undefined ? found : current[0])
        }
        ordering = rebuilt
    }

    function swapOrdering(i, j) {
        if (i < 0 || j < 0 || i >= ordering.length || j >= ordering.length)
            return
        const list = ordering.slice()
        const t = list[i]
        list[i] = list[j]
        list[j] = t
        ordering = list
    }

    Timer {
        id: doQuickSort
        interval: 500
        onTriggered: {
            if (advancedsort_top.button1 !== null)
                advancedsort_top.button1.clicked()
        }
    }

    Connections {
        target: LMCFileFolderModel
        function onAdvancedSortingComplete() {
            working.hide()
            advancedsort_top.hide()
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (!LMCConstants.modalAdvancedSortOpen)
                return
            const key = (param !== undefined && param.length > 0) ? param[0] : undefined
            const isEnter = key === Qt.Key_Enter || key === Qt.Key_Return
            if (advancedsort_top.busy) {
                if (what === "forceCloseEverything" || key === Qt.Key_Escape || isEnter)
                    advancedsort_top.cancelSorting()
                return
            }
            if (what !== "keyEvent")
                return
            if (key === Qt.Key_Escape)
                advancedsort_top.hide()
            else if (isEnter)
                advancedsort_top.doSorting()
            else if (key === Qt.Key_Up || key === Qt.Key_Left)
                bar.currentIndex = (bar.currentIndex + bar.contentModel.count - 1) % bar.contentModel.count
            else if (key === Qt.Key_Down || key === Qt.Key_Right)
                bar.currentIndex = (bar.currentIndex + 1) % bar.contentModel.count
        }
    }

    content: [
        // as high as the content area, whose middle the criteria and the page share
        Row {
            x: (advancedsort_top.width - width) / 2
            height: advancedsort_top.availableHeight
            spacing: 20

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                LMText {
                    width: 200
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    text: qsTranslate("advancedsort", "Sorting criteria:")
                }

                LMTabBar {
                    id: bar
                    objectName: "bar"
                    width: 200
                    height: 200

                    Connections {
                        target: advancedsort_top
                        function onLoadData() {
                            const i = advancedsort_top.criteria.indexOf(LMCSettings.imageviewAdvancedSortCriteria)
                            bar.currentIndex = i < 0 ? 0 : i
                        }
                        function onSaveData() {
                            LMCSettings.imageviewAdvancedSortCriteria = advancedsort_top.criteria[bar.currentIndex]
                        }
                    }

                    Repeater {
                        model: advancedsort_top.tabTexts
                        LMTabButton {
                            required property int index
                            required property string modelData
                            width: bar.width
                            text: modelData
                            isCurrentTab: bar.currentIndex === index
                        }
                    }
                }
            }

            // the page of the current tab
            Item {
                id: stack
                objectName: "stack"
                width: 400
                height: advancedsort_top.availableHeight

                Repeater {
                    model: 5

                    Item {
                        id: page

                        required property int index
                        readonly property bool withQuality: index >= 1 && index <= 3
                        readonly property bool withDates: index === 4

                        width: 400
                        height: Math.max(stack.height, col.height)
                        visible: bar.currentIndex === index

                        Connections {
                            target: advancedsort_top
                            function onLoadData() {
                                asc.checked = LMCSettings.imageviewAdvancedSortAscending
                                desc.checked = !asc.checked
                                if (page.withQuality) {
                                    const q = LMCSettings.imageviewAdvancedSortQuality
                                    quality.currentIndex = (q === "low" ? 0 : (q === "high" ? 2 : 1))
                                }
                                if (page.withDates)
                                    advancedsort_top.loadOrdering(LMCSettings.imageviewAdvancedSortDateCriteria)
                            }
                            function onSaveData() {
                                if (bar.currentIndex !== page.index)
                                    return
                                LMCSettings.imageviewAdvancedSortAscending = asc.checked
                                if (page.withQuality)
                                    LMCSettings.imageviewAdvancedSortQuality = (quality.currentIndex === 0 ? "low"
                                                                                 : (quality.currentIndex === 1 ? "medium" : "high"))
                                if (page.withDates)
                                    LMCSettings.imageviewAdvancedSortDateCriteria = advancedsort_top.ordering.map(e => e.key)
                            }
                        }

                        Column {
                            id: col
                            objectName: "col" + page.index
                            width: 400
                            y: (page.height - height) / 2
                            spacing: 5

                            LMTextXL {
                                width: 400
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                font.weight: LMCLook.fontWeightBold
                                text: advancedsort_top.headings[page.index]
                            }

                            Item { width: 1; height: 1 }

                            Column {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 5
                                LMRadioButton {
                                    id: asc
                                    objectName: "asc" + page.index
                                    text: qsTranslate("advancedsort", "in ascending order")
                                    checked: true
                                }
                                LMRadioButton {
                                    id: desc
                                    objectName: "desc" + page.index
                                    text: qsTranslate("advancedsort", "in descending order")
                                }
                            }

                            Item { width: 1; height: 1; visible: page.withQuality || page.withDates }

                            LMComboBox {
                                id: quality
                                objectName: "quality" + page.index
                                visible: page.withQuality
                                anchors.horizontalCenter: parent.horizontalCenter
                                model: [qsTranslate("advancedsort", "low quality (fast)"), qsTranslate("advancedsort", "medium quality"),
                                        qsTranslate("advancedsort", "high quality (slow)")]
                                currentIndex: 1
                            }

                            LMText {
                                visible: page.withDates
                                width: 400
                                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                font.weight: LMCLook.fontWeightBold
                                text: qsTranslate("advancedsort", "Order of priority:")
                            }

                            // only the date page has the list
                            Loader {
                                active: page.withDates
                                visible: active
                                width: 400
                                height: active ? 180 : 0
                                sourceComponent: Component {
                                    Column {
                                        id: exifsort
                                        width: 400
                                        height: 180
                                        spacing: 5

                                        Repeater {
                                            model: 4
                                            Rectangle {
                                                id: row
                                                required property int index
                                                readonly property var entry: advancedsort_top.ordering[index]
                                                width: 400
                                                height: 40
                                                color: palette.alternateBase

                                                LMText {
                                                    x: 10
                                                    width: row.width - 2 * 40 - 30
                                                    height: row.height
                                                    verticalAlignment: Text.AlignVCenter
                                                    elide: Text.ElideRight
                                                    text: row.entry === undefined ? "" : (row.index + 1) + ". " + row.entry.label
                                                }

                                                Image {
                                                    id: up
                                                    objectName: "up" + row.index
                                                    readonly property bool active: row.index > 0 && row.index < advancedsort_top.ordering.length
                                                    x: row.width - 2 * width - 5
                                                    y: (row.height - height) / 2
                                                    width: 0.6 * row.height
                                                    height: width
                                                    sourceSize: Qt.size(width, height)
                                                    source: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
                                                    opacity: active ? 1 : 0.5
                                                    MouseArea {
                                                        anchors.fill: parent
                                                        cursorShape: up.active ? Qt.PointingHandCursor : Qt.ArrowCursor
                                                        onClicked: {
                                                            if (up.active)
                                                                advancedsort_top.swapOrdering(row.index - 1, row.index)
                                                        }
                                                    }
                                                }

                                                Image {
                                                    id: down
                                                    objectName: "down" + row.index
                                                    readonly property bool active: row.index < 3 && row.index + 1 < advancedsort_top.ordering.length
                                                    x: row.width - width - 5
                                                    y: (row.height - height) / 2
                                                    width: 0.6 * row.height
                                                    height: width
                                                    rotation: 180
                                                    sourceSize: Qt.size(width, height)
                                                    source: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
                                                    opacity: active ? 1 : 0.5
                                                    MouseArea {
                                                        anchors.fill: parent
                                                        cursorShape: down.active ? Qt.PointingHandCursor : Qt.ArrowCursor
                                                        onClicked: {
                                                            if (down.active)
                                                                advancedsort_top.swapOrdering(row.index, row.index + 1)
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            LMText {
                                visible: page.withDates
                                width: 400
                                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                text: qsTranslate("advancedsort", "If a value cannot be found, Lumento will proceed to the next item in the list.")
                            }
                        }
                    }
                }
            }
        }
    ]

    // Over the whole pop-up, its title and button rows included: while a sort runs
    // no click reaches the frame's buttons; the overlay's own button cancels. A right
    // click too: on "Sort images" it would open the button's menu, which starts a sort.
    LMWorking {
        id: working
        objectName: "working"
        parent: advancedsort_top.frameArea !== null ? advancedsort_top.frameArea : advancedsort_top
        acceptedButtons: Qt.AllButtons
        // the page's text would run through the arcs
        cover: palette.base
        arcColour: palette.text

        LMText {
            id: progress
            objectName: "progress"
            anchors.centerIn: parent
            font.weight: LMCLook.fontWeightBold
            text: LMCFileFolderModel.advancedSortDone + "/" + LMCFileFolderModel.countMainView
        }

        LMButton {
            id: workingcancel
            objectName: "workingcancel"
            x: (working.width - width) / 2
            y: (working.height - height) / 2 + 200
            text: genericStringCancel
            onClicked: advancedsort_top.cancelSorting()
        }
    }
}
