import QtQuick
import Lumento

// Uploads the current image as soon as it is shown, with its progress and a way to
// cancel; then shows the link to copy and keeps the upload in the history below.
// Without an image it shows the history only. Texts from the service and the files
// are plain text throughout.
LMTemplateExtension {
    id: upload_top

    // "history": nothing uploads; then "uploading", and "done" or "failed"
    property string phase: "history"
    property real progress: 0
    property string link: ""
    // only passed on to the history: never shown
    property string deleteHash: ""
    property var errorCode: undefined
    property bool cancelled: false
    property string failureText: ""
    property var pastUploads: []
    // the link last put on the clipboard
    property string copied: ""

    // the host the upload goes to, as configured: the panel names it, not the default
    readonly property string serviceHost: hostOf(settings ? settings.ServiceAddress : undefined)

    readonly property color doneColor: "#2e7d32"
    readonly property color failedColor: "#a33232"

    contentWidth: width
    contentHeight: content.height + 40

    onUpdateModalTexts: modalButton1Text = qsTranslate("buttongeneric", "Close")

    function showing() {
        if (phase !== "uploading") {
            if (LMCExtensionProperties.currentFile !== "")
                startUpload()
            else
                phase = "history"
        }
        refreshHistory()
        return true
    }

    function hiding() {
        if (phase === "uploading")
            cancelUpload()
        return true
    }

    // "https://user@host:443/path" -> "host"; what is no address is shown as it is
    function hostOf(address) {
        if (address === undefined || address === null)
            return ""
        const text = String(address).trim()
        const m = /^[A-Za-z][A-Za-z0-9+.-]*:\/\/(?:[^\/?#@]*@)?(\[[^\]\/]*\]|[^\/?#:]*)/.exec(text)
        return m !== null && m[1] !== "" ? m[1] : text
    }

    function startUpload() {
        phase = "uploading"
        progress = 0
        link = ""
        deleteHash = ""
        copied = ""
        errorCode = undefined
        cancelled = false
        failureText = ""
        LMCExtensionMethods.callActionNonBlocking(extensionId, ["start", settings.ServiceAddress, settings.AccessAddress, settings.ClientId])
    }

    function cancelUpload() {
        cancelled = true
        LMCExtensionMethods.callAction(extensionId, ["interruptUpload"])
    }

    function refreshHistory() {
        const answer = LMCExtensionMethods.callAction(extensionId, ["getPastUploads"])
        pastUploads = (answer && answer.length > 1) ? answer[1] : []
    }

    function copyLink(text) {
        LMCExtensionMethods.callAction(extensionId, ["copyTextToClipboard", text])
        copied = text
    }

    function deleteEntry(key) {
        LMCExtensionMethods.callAction(extensionId, ["deletePastUploadEntry", String(key)])
        refreshHistory()
    }

    function fail(text) {
        failureText = text
        phase = "failed"
    }

    function networkErrorText(code) {
        switch (code) {
        case 1: return qsTranslate("sendora", "The upload service refused the connection.")
        case 3: return qsTranslate("sendora", "The address of the upload service was not found.")
        case 4: return qsTranslate("sendora", "The upload service did not answer in time.")
        case 6: return qsTranslate("sendora", "No secure connection to the upload service could be made: its certificate is not trusted.")
        case 201: return qsTranslate("sendora", "The upload service denied the upload. The client id may be wrong.")
        }
        if (code === "NetworkReply is nullptr")
            return qsTranslate("sendora", "The upload ended without an answer.")
        if (code === "IMGUR_ANSWER_TOO_LARGE")
            return qsTranslate("sendora", "The upload service's answer was far too large to be one; it was not read.")
        if (code === "IMGUR_LINK_ERROR")
            return qsTranslate("sendora", "The upload service returned a link that is not an https:// address; it is neither shown nor kept.")
        return qsTranslate("sendora", "The upload failed (network error %1).").arg(code)
    }

    // what "start" answered, once all its messages are in
    function finishUpload(result) {
        if (result === "nointernet")
            return fail(qsTranslate("sendora", "This computer is not connected to a network."))
        if (result === "IMGUR_NOT_CONNECTED_TO_INET")
            return fail(qsTranslate("sendora", "The upload service could not be reached, or its certificate is not trusted."))
        if (result === "IMGUR_NETWORK_REPLY_ERROR")
            return fail(qsTranslate("sendora", "The upload service gave an answer that could not be understood."))
        if (!Array.isArray(result) || result.length === 0)
            return fail(qsTranslate("sendora", "Uploading is not available: the extension's library is missing."))
        if (result[0] === "setupError") {
            switch (result[1]) {
            case "IMGUR_FILENAME_ERROR": return fail(qsTranslate("sendora", "There is no file to upload."))
            case "IMGUR_FILE_OPEN_ERROR": return fail(qsTranslate("sendora", "The file could not be read."))
            case "IMGUR_BUSY": return fail(qsTranslate("sendora", "Another upload is still running."))
            case "IMGUR_ADDRESS_ERROR": return fail(qsTranslate("sendora", "The addresses of the upload service must begin with https://."))
            }
            return fail(qsTranslate("sendora", "The upload could not start."))
        }
        if (cancelled && link === "")
            return fail(qsTranslate("sendora", "The upload was cancelled."))
        if (errorCode !== undefined)
            return fail(networkErrorText(errorCode))
        if (link === "" || deleteHash === "")
            return fail(qsTranslate("sendora", "The upload service did not accept the image."))
        if (!link.startsWith("https://"))
            return fail(networkErrorText("IMGUR_LINK_ERROR"))
        phase = "done"
        LMCExtensionMethods.callActionWithImage(extensionId, ["saveToHistory", link, deleteHash])
        refreshHistory()
    }

    Connections {
        target: LMCExtensionMethods

        function onReceivedMessage(id, val) {
            if (id !== upload_top.extensionId || !Array.isArray(val) || val.length === 0)
                return
            if (val[0] === "progress")
                upload_top.progress = val[1]
            else if (val[0] === "uploadError")
                upload_top.errorCode = val[1]
            else if (val[0] === "url")
                upload_top.link = val[1]
            else if (val[0] === "deleteHash")
                upload_top.deleteHash = val[1]
        }

        function onReplyForAction(id, val) {
            if (id === upload_top.extensionId && upload_top.phase === "uploading")
                upload_top.finishUpload(val)
        }

        function onReceivedShortcut(combo) {
            if (combo === "Ctrl+C" && upload_top.visible && upload_top.phase === "done")
                upload_top.copyLink(upload_top.link)
        }
    }

    Column {
        id: content
        x: 20
        y: 20
        width: upload_top.width - 40
        spacing: 15

        // the upload of the current image
        Column {
            width: parent.width
            spacing: 10
            visible: upload_top.phase !== "history"

            Rectangle {
                objectName: "status"
                width: parent.width
                height: statustext.height + 24
                radius: 5
                color: upload_top.phase === "done" ? upload_top.doneColor
                                                   : (upload_top.phase === "failed" ? upload_top.failedColor : palette.base)
                LMText {
                    id: statustext
                    objectName: "statusText"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: upload_top.phase === "uploading" ? palette.text : "white"
                    font.weight: LMCLook.fontWeightBold
                    text: upload_top.phase === "uploading" ? qsTranslate("sendora", "Uploading the image to %1...").arg(upload_top.serviceHost)
                                                           : (upload_top.phase === "done" ? qsTranslate("sendora", "The image was uploaded.")
                                                                                          : upload_top.failureText)
                }
            }

            Rectangle {
                objectName: "progressbar"
                width: parent.width
                height: 16
                radius: 3
                visible: upload_top.phase === "uploading"
                color: palette.base
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, upload_top.progress))
                    height: parent.height
                    radius: 3
                    color: palette.highlight
                }
            }

            LMButton {
                objectName: "cancel"
                visible: upload_top.phase === "uploading"
                text: genericStringCancel
                onClicked: upload_top.cancelUpload()
            }

            Row {
                visible: upload_top.phase === "done"
                spacing: 15
                LMTextL {
                    objectName: "link"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, content.width - copybutton.width - 15)
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: upload_top.link
                    font.underline: upload_top.link.startsWith("https://")
                    LMMouseArea {
                        anchors.fill: parent
                        enabled: upload_top.link.startsWith("https://")
                        cursorShape: Qt.PointingHandCursor
                        onClicked: Qt.openUrlExternally(upload_top.link)
                    }
                }
                LMButton {
                    id: copybutton
                    objectName: "copylink"
                    text: upload_top.copied !== "" && upload_top.copied === upload_top.link ? qsTranslate("sendora", "Link copied")
                                                                                               : qsTranslate("sendora", "Copy link")
                    onClicked: upload_top.copyLink(upload_top.link)
                }
            }
        }

        // the past uploads, newest first
        Item {
            width: parent.width
            height: Math.max(historytitle.height, deleteall.height)
            LMTextL {
                id: historytitle
                anchors.verticalCenter: parent.verticalCenter
                font.weight: LMCLook.fontWeightBold
                text: qsTranslate("sendora", "Past uploads")
            }
            LMButton {
                id: deleteall
                objectName: "deleteall"
                anchors.right: parent.right
                visible: upload_top.pastUploads.length > 0
                smallerVersion: true
                text: qsTranslate("sendora", "Delete all")
                onClicked: upload_top.deleteEntry("xxx")
            }
        }

        LMText {
            visible: upload_top.pastUploads.length === 0
            text: qsTranslate("sendora", "Nothing was uploaded yet.")
        }

        Repeater {
            model: upload_top.pastUploads
            SendoraHistoryRow {
                width: content.width
                entry: modelData
                onCopyRequested: upload_top.copyLink(modelData[2])
                onDeleteRequested: upload_top.deleteEntry(modelData[0])
            }
        }
    }
}
