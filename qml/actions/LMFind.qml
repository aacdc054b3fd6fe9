import QtQuick
import Lumento

import "../other/LMCommonFunctions.js" as LMF

// "Find in current directory": a term that the folder model looks for in the file
// names after the current one. The term outlives the pop-up, for "find next".
LMTemplate {
    id: find_top

    elementId: "Find"
    title: qsTranslate("find", "Find in current directory")
    letMeHandleClosing: true

    // the folder model, replaced by a stand-in in tests
    property var _model: LMCFileFolderModel

    property alias searchbox: searchbox
    property alias introtxt: introtxt

    // A user's combination may hold "<" or "&": escaped before it joins the rich text.
    function shortcutText(combos) {
        if (combos.length === 0)
            return "<i>" + qsTranslate("find", "(no shortcut set)") + "</i>"
        return "<i>" + combos.map(LMF.escapeHtml).join("</i> / <i>") + "</i>"
    }

    onButton1Changed: {
        if (button1 !== null)
            button1.text = qsTranslate("find", "Find")
    }
    onButton2Changed: {
        if (button2 !== null) {
            button2.fontWeight = LMCLook.fontWeightNormal
            button2.text = qsTranslate("find", "Cancel")
        }
    }

    function button1Action() {
        _model.loadNextMatchOfSearch(searchbox.text)
        hide()
    }
    function button2Action() { hide() }

    function showing() {
        if (_model.currentIndex === -1 || _model.countMainView === 0)
            return false
        LMCConstants.modalFindOpen = true
        searchbox.enabled = true
        searchbox.text = LMCConstants.searchText
        searchbox.setFocus()
        return true
    }

    function hiding() {
        LMCConstants.modalFindOpen = false
        LMCConstants.searchText = searchbox.text
        searchbox.enabled = false
        return true
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (what !== "keyEvent" || !LMCConstants.modalFindOpen)
                return
            const key = param[0]
            if (key === Qt.Key_Escape) {
                if (searchbox.text === "")
                    find_top.hide()
                else
                    searchbox.text = ""
            } else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
                find_top.button1Action()
            }
        }
    }

    content: [
        Column {
            x: (find_top.width - width) / 2
            y: (find_top.availableHeight - height) / 2
            spacing: 35

            LMTextL {
                id: introtxt
                width: Math.min(find_top.width * 0.8, 800)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.StyledText
                // read once: the shortcuts as they stand when the pop-up is made
                text: qsTranslate("find", "Enter here a term you want to search for. You can keep jumping to the next match (if any) by activating the shortcut for that action:")
                      + " " + find_top.shortcutText(LMCShortcuts.getShortcutsForCommand("__findNext"))
            }

            LMLineEdit {
                id: searchbox
                x: introtxt.width * 0.05
                width: introtxt.width * 0.9
                height: 50
                enabled: false
                placeholderText: qsTranslate("find", "Enter here your search term")
            }

            LMText {
                width: introtxt.width
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTranslate("find", "You can start your search through the button below or by pressing the Enter or Return key. Pressing the Esc key will clear the current search string or, if nothing is entered, hide the search.")
            }
        }
    ]
}
