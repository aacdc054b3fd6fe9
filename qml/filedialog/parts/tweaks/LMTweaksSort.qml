import QtQuick
import Lumento

// The sort box: a criterion writes the sort setting, the last entry flips the order
// and returns to the criterion's entry. Choices of the first 200 ms are the box
// settling on the stored one.
LMComboBox {
    id: rightcombo

    property Item root: null

    readonly property string reverseEntry: "[" + qsTranslate("filedialog", "reverse order") + "]"
    readonly property var modeldata_wicu: [qsTranslate("filedialog", "Name"), qsTranslate("filedialog", "Natural Name"),
        qsTranslate("filedialog", "Time modified"), qsTranslate("filedialog", "File size"),
        qsTranslate("filedialog", "File type"), reverseEntry]
    readonly property var modeldata_woicu: [qsTranslate("filedialog", "Name"), qsTranslate("filedialog", "Time modified"),
        qsTranslate("filedialog", "File size"), qsTranslate("filedialog", "File type"), reverseEntry]
    readonly property var modeldata: LMCScriptsConfig.isICUSupportEnabled() ? modeldata_wicu : modeldata_woicu
    // the setting values behind the entries, the reverse entry last
    readonly property var criteria: modeldata.length === 6 ? ["name", "naturalname", "time", "size", "type", ""]
                                                           : ["name", "time", "size", "type", ""]
    property bool delayAfterSetup: false

    width: 250
    model: modeldata
    selectedPrefix: qsTranslate("filedialog", "Sort by: ")

    function setCurrentIndex() {
        let by = LMCSettings.imageviewSortImagesBy
        if (by === "naturalname" && criteria.indexOf("naturalname") === -1)
            by = "name"
        const idx = criteria.indexOf(by)
        if (by !== "" && idx !== -1)
            currentIndex = idx
    }

    Component.onCompleted: setCurrentIndex()

    onCurrentIndexChanged: {
        if (!delayAfterSetup || currentIndex < 0)
            return
        if (currentIndex === modeldata.length - 1) {
            LMCSettings.imageviewSortImagesAscending = !LMCSettings.imageviewSortImagesAscending
            setCurrentIndex()
        } else {
            LMCSettings.imageviewSortImagesBy = criteria[currentIndex]
        }
    }

    popup.onClosed: {
        if (root !== null)
            root.forceActiveFocus()
    }

    Timer {
        interval: 200
        running: true
        onTriggered: rightcombo.delayAfterSetup = true
    }
}
