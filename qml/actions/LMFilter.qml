import QtQuick
import Lumento

import "../other/LMCommonFunctions.js" as LMF

// "Filter images in current directory": name terms and suffixes, resolution, file size
// and rating, written as the folder model's user filter. After a change it waits for
// the model's reload: a listing that is not empty closes the pop-up, an empty one takes
// the filter back and leaves the inputs for a correction.
LMTemplate {
    id: filter_top

    elementId: "Filter"
    title: qsTranslate("filter", "Filter images in current directory")

    // the folder model, replaced by a stand-in in tests
    property var _model: LMCFileFolderModel

    property bool attemptToSetFilter: false
    // the next reload is the pop-up's own removal of the filter
    property bool ignoreFilterRemoval: false

    signal closeAllSpinExcept(var senderid)

    property alias working: doingFilter
    property alias filenamecheck: filenamecheck
    property alias filenameedit: filenameedit
    property alias rescheck: rescheck
    property alias resgreaterless: resgreaterless
    property alias reswidth: reswidth
    property alias resheight: resheight
    property alias filesizecheck: filesizecheck
    property alias filesizegreaterless: filesizegreaterless
    property alias filesize: filesize
    property alias filesizekb: filesizekb
    property alias filesizemb: filesizemb
    property alias ratingscheck: ratingscheck
    property alias ratingsgreaterless: ratingsgreaterless
    property alias noratingscheck: noratingscheck
    property alias starrow: starrow
    property alias resetRating: starrow.resetRating
    property alias note: note

    onButton1Changed: {
        if (button1 !== null) {
            button1.text = qsTranslate("filter", "Filter")
            button1.enabled = Qt.binding(() => !filter_top.attemptToSetFilter)
        }
    }
    onButton2Changed: {
        if (button2 !== null)
            button2.text = button2.genericStringCancel
    }
    onButton3Changed: {
        if (button3 !== null)
            button3.text = qsTranslate("filter", "Remove filter")
    }

    function button1Action() {
        if (!filenamecheck.checked && !rescheck.checked && !filesizecheck.checked && !ratingscheck.checked) {
            removeFilter()
            hide()
            return
        }
        attemptToSetFilter = true
        setFilter()
    }
    function button2Action() {
        hide()
        removeFilter()
    }
    function button3Action() {
        hide()
        removeFilter()
    }

    function showing() {
        if ((_model.currentIndex === -1 || _model.countMainView === 0) && !_model.filterCurrentlyActive)
            return false
        doingFilter.hide()
        ignoreFilterRemoval = false
        attemptToSetFilter = false
        opacity = 1
        LMCConstants.modalFilterOpen = true

        const suffixes = _model.nameFilters.length > 0 ? "." + _model.nameFilters.join(" .") : ""
        const names = _model.filenameFilters.join(" ")
        if (suffixes !== "" || names !== "") {
            filenamecheck.checked = true
            filenameedit.text = suffixes + (suffixes !== "" ? " " : "") + names
        } else {
            filenamecheck.checked = false
            filenameedit.text = ""
        }

        const res = _model.imageResolutionFilter
        if (res.width > 0 || res.height > 0) {
            resgreaterless.greater = true
            rescheck.checked = true
            reswidth.loadAndSetDefault(res.width)
            resheight.loadAndSetDefault(res.height)
        } else if (res.width < 0 || res.height < 0) {
            resgreaterless.greater = false
            rescheck.checked = true
            reswidth.loadAndSetDefault(-res.width)
            resheight.loadAndSetDefault(-res.height)
        } else {
            resgreaterless.greater = true
            rescheck.checked = false
            reswidth.loadAndSetDefault(0)
            resheight.loadAndSetDefault(0)
        }

        let s = _model.fileSizeFilter
        if (s !== 0) {
            filesizecheck.checked = true
            filesizegreaterless.greater = s > 0
            s = Math.abs(s)
            const mb = Math.round(s / (1024 * 1024))
            const kb = Math.round(s / 1024)
            if (mb * 1024 * 1024 === s) {
                filesizemb.checked = true
                filesize.loadAndSetDefault(mb)
            } else {
                filesizekb.checked = true
                filesize.loadAndSetDefault(kb)
            }
        }
        return true
    }

    function hiding() {
        closePopupMenuSpin()
        LMCConstants.modalFilterOpen = false
        return true
    }

    function closePopupMenuSpin() {
        reswidth.acceptValue()
        resheight.acceptValue()
        filesize.acceptValue()
    }

    // Name terms keep their case; suffixes go lower-case, as the model compares them.
    function termsOf(text) {
        const names = []
        const suffixes = []
        for (const piece of text.split(" ")) {
            if (piece.startsWith("."))
                suffixes.push(piece.substring(1).toLowerCase())
            else
                names.push(piece)
        }
        return { names: names, suffixes: suffixes }
    }

    function setFilter() {
        const terms = filenamecheck.checked ? termsOf(filenameedit.text) : { names: [], suffixes: [] }
        let willReload = false

        if (!LMF.areTwoListsEqual(terms.suffixes, _model.nameFilters))
            willReload = true
        _model.nameFilters = terms.suffixes

        if (!LMF.areTwoListsEqual(terms.names, _model.filenameFilters))
            willReload = true
        _model.filenameFilters = terms.names

        let rating = 0
        if (ratingscheck.checked)
            rating = noratingscheck.checked ? 100 : (ratingsgreaterless.greater ? 1 : -1) * starrow.cacheRating
        if (rating !== _model.ratingsFilter)
            willReload = true
        _model.ratingsFilter = rating

        const sign = resgreaterless.greater ? 1 : -1
        const res = rescheck.checked ? Qt.size(sign * reswidth.value, sign * resheight.value) : Qt.size(0, 0)
        const old = _model.imageResolutionFilter
        if (res.width !== old.width || res.height !== old.height)
            willReload = true
        _model.imageResolutionFilter = res

        let size = 0
        if (filesizecheck.checked)
            size = (filesizegreaterless.greater ? 1 : -1) * filesize.value * (filesizekb.checked ? 1024 : 1024 * 1024)
        if (size !== _model.fileSizeFilter)
            willReload = true
        _model.fileSizeFilter = size

        // Nothing changes: the requested filter is in force already.
        if (willReload)
            doingFilter.showBusy()
        else
            hide()
    }

    function removeFilter() {
        filenamecheck.checked = false
        rescheck.checked = false
        filesizecheck.checked = false
        ratingscheck.checked = false
        _model.removeAllUserFilter()
    }

    Connections {
        target: filter_top._model
        function onNewDataLoadedMainView() {
            if (filter_top.ignoreFilterRemoval) {
                filter_top.ignoreFilterRemoval = false
                return
            }
            if (!LMCConstants.modalFilterOpen || !filter_top.attemptToSetFilter)
                return
            if (filter_top._model.countMainView > 0) {
                doingFilter.showSuccess()
                doingFilter.hide()
                filter_top.hide()
            } else {
                doingFilter.showFailure()
                filter_top.attemptToSetFilter = false
                LMCNotify.showNotificationMessage(qsTranslate("filter", "No matches found"),
                                                  qsTranslate("filter", "No files match the requested filter."))
                filter_top.ignoreFilterRemoval = true
                filter_top._model.removeAllUserFilter()
            }
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (what !== "keyEvent" || !LMCConstants.modalFilterOpen)
                return
            const key = param[0]
            if (key === Qt.Key_Escape) {
                if (filter_top.attemptToSetFilter) {
                    // back to editing, with the model's filter taken back
                    filter_top.ignoreFilterRemoval = true
                    filter_top._model.removeAllUserFilter()
                    filter_top.attemptToSetFilter = false
                    doingFilter.hide()
                } else if (reswidth.editMode || resheight.editMode || filesize.editMode) {
                    filter_top.closePopupMenuSpin()
                } else {
                    filter_top.button2Action()
                }
            } else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
                if (!filter_top.attemptToSetFilter)
                    filter_top.button1Action()
            } else if (key === Qt.Key_Tab) {
                if (filter_top.attemptToSetFilter)
                    return
                if (reswidth.activeFocus)
                    resheight.forceActiveFocus()
                else if (resheight.activeFocus)
                    reswidth.forceActiveFocus()
            }
        }
    }

    // a single number box edits at a time
    Connections {
        target: filter_top
        function onCloseAllSpinExcept(senderid) {
            if (senderid !== "reswidth")
                reswidth.acceptValue()
            if (senderid !== "resheight")
                resheight.acceptValue()
            if (senderid !== "filesize")
                filesize.acceptValue()
        }
    }

    content: [
        Column {
            id: contentcol
            x: (filter_top.width - width) / 2
            y: (filter_top.availableHeight - height) / 2
            spacing: 10
            enabled: !filter_top.attemptToSetFilter

            LMTextL {
                id: introtxt
                width: Math.max(col.width, Math.min(0.8 * filter_top.width, 800))
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTranslate("filter", "To filter by file extension, start the term with a dot. Setting the width or height of the resolution to 0 ignores that dimension.")
            }

            Item {
                width: introtxt.width
                height: col.height

                Column {
                    id: col
                    x: (parent.width - width) / 2
                    spacing: 10

                    Row {
                        spacing: 10
                        LMCheckBox {
                            id: filenamecheck
                            objectName: "filenamecheck"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("filter", "File name/extension:")
                            onCheckedChanged: {
                                if (checked)
                                    filenameedit.setFocus()
                            }
                        }
                        LMLineEdit {
                            id: filenameedit
                            objectName: "filenameedit"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 300
                            height: 40
                            enabled: filenamecheck.checked && filter_top.opacity > 0
                            placeholderText: qsTranslate("filter", "Enter terms")
                        }
                    }

                    Row {
                        spacing: 10
                        LMCheckBox {
                            id: rescheck
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("filter", "Image Resolution")
                            onCheckedChanged: {
                                if (checked)
                                    reswidth.forceActiveFocus()
                            }
                        }
                        LMButton {
                            id: resgreaterless
                            property bool greater: true
                            anchors.verticalCenter: parent.verticalCenter
                            width: height
                            enabled: rescheck.checked
                            text: greater ? ">" : "<"
                            tooltip: greater ? qsTranslate("filter", "greater than") : qsTranslate("filter", "less than")
                            fontWeight: LMCLook.fontWeightBold
                            fontPointSize: LMCLook.fontSizeL
                            onClicked: {
                                reswidth.forceActiveFocus()
                                greater = !greater
                            }
                        }
                        LMAdvancedSpinBox {
                            id: reswidth
                            anchors.verticalCenter: parent.verticalCenter
                            minval: 0
                            maxval: 99999999
                            enabled: rescheck.checked
                            onEditModeChanged: {
                                if (editMode)
                                    filter_top.closeAllSpinExcept("reswidth")
                            }
                        }
                        LMText {
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: rescheck.checked
                            font.weight: LMCLook.fontWeightBold
                            text: "x"
                        }
                        LMAdvancedSpinBox {
                            id: resheight
                            anchors.verticalCenter: parent.verticalCenter
                            minval: 0
                            maxval: 99999999
                            enabled: rescheck.checked
                            onEditModeChanged: {
                                if (editMode)
                                    filter_top.closeAllSpinExcept("resheight")
                            }
                        }
                    }

                    Row {
                        spacing: 10
                        LMCheckBox {
                            id: filesizecheck
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("filter", "File size")
                            onCheckedChanged: {
                                if (checked)
                                    filesize.forceActiveFocus()
                            }
                        }
                        LMButton {
                            id: filesizegreaterless
                            property bool greater: true
                            anchors.verticalCenter: parent.verticalCenter
                            extraextraSmall: true
                            smallerVersion: true
                            enabled: filesizecheck.checked
                            text: greater ? ">" : "<"
                            tooltip: greater ? qsTranslate("filter", "greater than") : qsTranslate("filter", "less than")
                            fontWeight: LMCLook.fontWeightBold
                            fontPointSize: LMCLook.fontSizeL
                            onClicked: {
                                greater = !greater
                                filesize.forceActiveFocus()
                            }
                        }
                        LMAdvancedSpinBox {
                            id: filesize
                            anchors.verticalCenter: parent.verticalCenter
                            minval: 0
                            maxval: 99999999
                            enabled: filesizecheck.checked
                            onEditModeChanged: {
                                if (editMode)
                                    filter_top.closeAllSpinExcept("filesize")
                            }
                        }
                        LMRadioButton {
                            id: filesizekb
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: filesizecheck.checked
                            checked: true
                            text: "KB"
                        }
                        LMRadioButton {
                            id: filesizemb
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: filesizecheck.checked
                            text: "MB"
                        }
                    }

                    Row {
                        spacing: 10
                        LMCheckBox {
                            id: ratingscheck
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("filter", "Rating")
                        }
                        LMButton {
                            id: ratingsgreaterless
                            property bool greater: true
                            anchors.verticalCenter: parent.verticalCenter
                            extraextraSmall: true
                            smallerVersion: true
                            enabled: ratingscheck.checked && !noratingscheck.checked
                            text: greater ? "≥" : "≤"
                            tooltip: greater ? qsTranslate("filter", "at least") : qsTranslate("filter", "at most")
                            fontWeight: LMCLook.fontWeightBold
                            fontPointSize: LMCLook.fontSizeL
                            onClicked: greater = !greater
                        }
                        LMFilterStars {
                            id: starrow
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: ratingscheck.checked && !noratingscheck.checked
                        }
                        LMCheckBox {
                            id: noratingscheck
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: ratingscheck.checked
                            text: qsTranslate("filter", "not rated")
                        }
                    }

                    Item {
                        id: note
                        width: col.width
                        height: rescheck.checked ? infotxt.height : 0
                        clip: true
                        Behavior on height {
                            enabled: !LMCSettings.generalDisableAllAnimations
                            NumberAnimation { duration: 250 }
                        }
                        LMText {
                            id: infotxt
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTranslate("filter", "Please note that filtering by image resolution can take a little while, depending on the number of images in the folder.")
                        }
                    }
                }
            }
        },

        // over the content only: the frame's buttons stay usable
        LMWorking {
            id: doingFilter
        }
    ]
}
