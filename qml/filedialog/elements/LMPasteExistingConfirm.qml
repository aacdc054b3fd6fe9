import QtQuick
import QtQuick.Controls
import Lumento

// Asks which of the pasted files to put over those of the same name in the folder
// of the request; unchecked ones are not pasted. A checked file that came from a
// cut loses its source once its copy is made elsewhere.
Rectangle {
    id: exist_top

    property var files: []
    property var checkedFiles: []
    property string title: qsTranslate("filedialog", "Existing files")
    // the folder the request was made for, checked for existing names then
    property string targetFolder: ""

    readonly property alias toprow: toprow
    readonly property alias flickable: flickable
    readonly property alias view: view

    color: palette.base
    opacity: 0
    visible: opacity > 0
    enabled: visible
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    onOpacityChanged: LMCNotify.windowTitleOverride(opacity > 0 ? title : "")

    function allIndices() {
        const all = []
        for (let i = 0; i < files.length; ++i)
            all.push(i)
        return all
    }

    function pasteExistingFiles(filelist) {
        targetFolder = LMCFileFolderModel.folderFileDialog
        files = []
        files = filelist
        checkedFiles = allIndices()
        show()
    }

    function show() { opacity = 1 }
    function hide() { opacity = 0 }

    function toggle(i) {
        const pos = checkedFiles.indexOf(i)
        const next = checkedFiles.slice()
        if (pos === -1)
            next.push(i)
        else
            next.splice(pos, 1)
        checkedFiles = next
    }

    function continuePaste() {
        const view = LMGlobalItems.filedialogFileview
        const failed = []
        const reasons = []
        for (const i of checkedFiles) {
            const path = files[i]
            const ok = LMCScriptsFileManagement.copyFileToHere(path, targetFolder)
            if (!ok) {
                failed.push(path)
                const reason = LMCScriptsFileManagement.lastError()
                if (reasons.indexOf(reason) === -1)
                    reasons.push(reason)
                continue
            }
            const elsewhere = !LMCScriptsFilesPaths.areDirsTheSame(LMCScriptsFilesPaths.getDir(path), targetFolder)
            if (elsewhere && view !== null && view.isPathCut(path))
                LMCScriptsFileManagement.deletePermanent(path)
        }
        hide()
        if (failed.length > 0)
            LMCNotify.showNotificationMessage(qsTranslate("filedialog", "Pasting failed"),
                                              qsTranslate("filedialog", "%1 files could not be pasted (%2), among them %3.")
                                              .arg(failed.length).arg(reasons.join("; ")).arg(LMCScriptsFilesPaths.getFilename(failed[0])))
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Rectangle {
        id: toprow
        width: parent.width
        height: exist_top.height > 500 ? 75 : Math.max(75 - (500 - exist_top.height), 50)
        color: palette.base
        LMTextXL {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: exist_top.title
            font.weight: LMCLook.fontWeightBold
        }
        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: LMCLook.baseBorder
        }
    }

    Flickable {
        id: flickable
        readonly property int available: exist_top.height - 50 - toprow.height
        y: toprow.height + (available - height) / 2
        width: parent.width
        height: Math.min(available, contentHeight)
        contentHeight: insidecont.height + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: LMVerticalScrollBar {}

        Column {
            id: insidecont
            x: 5
            y: 10
            width: flickable.width - 10
            spacing: 10

            LMTextXL {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("filedialog", "%1 files already exist in the target directory.").arg(exist_top.files.length)
            }
            LMText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("filedialog", "Check the files below that you want to paste anyways. Files left unchecked will not be pasted.")
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 400
                height: 300
                color: palette.alternateBase
                border.width: 1
                border.color: LMCLook.baseBorder

                ListView {
                    id: view
                    objectName: "pasteview"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    currentIndex: -1
                    model: exist_top.files.length
                    delegate: LMPasteExistingRow {
                        overlay: exist_top
                        list: view
                        resetTimer: resetCurrentIndex
                    }
                    Timer {
                        id: resetCurrentIndex
                        interval: 200
                        repeat: false
                        property int oldIndex: -1
                        onTriggered: {
                            if (view.currentIndex === oldIndex)
                                view.currentIndex = -1
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                LMButton {
                    objectName: "selectall"
                    text: qsTranslate("filedialog", "Select all")
                    onClicked: exist_top.checkedFiles = exist_top.allIndices()
                }
                LMButton {
                    objectName: "selectnone"
                    text: qsTranslate("filedialog", "Select none")
                    onClicked: exist_top.checkedFiles = []
                }
            }
        }
    }

    Rectangle {
        id: bottomrow
        y: exist_top.height - 50
        width: parent.width
        height: 50
        color: palette.base
        Rectangle {
            width: parent.width
            height: 1
            color: LMCLook.baseBorder
        }
        LMButtonElement {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1
            height: 49
            text: qsTranslate("filedialog", "Continue")
            fontWeight: LMCLook.fontWeightBold
            onClicked: exist_top.continuePaste()
        }
    }
}
