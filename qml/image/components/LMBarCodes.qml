import QtQuick
import Lumento

// The bar and QR codes of the main image, found on request and marked where they lie.
// It has no pointer handling of its own: the pointer comes from LMCNotify and left
// presses from the host, so it never takes a press away from the image view.
Item {
    id: bartop

    objectName: "barcodes"
    anchors.fill: parent

    property real loaderImageScale: 1
    property bool isMainImage: false
    property string imageSource: ""
    // the item pointer positions arrive in
    property Item toplevelItem: LMGlobalItems.toplevelItem

    // the services, replaceable in tests
    property var _images: LMCScriptsImages
    property var _clipboard: LMCScriptsClipboard
    property var _files: LMCScriptsFilesPaths
    property var _other: LMCScriptsOther
    property var _openUrl: (url) => Qt.openUrlExternally(url)

    // three values per code: text, first corner, offset to the opposite corner
    property var barcodes: []
    // only grows: the mark last hovered lies on top
    property int barcode_z: 0

    readonly property int maxCodes: 10

    signal barcodeClicked()

    function detectOrHide() {
        if (!isMainImage)
            return
        if (!LMCConstants.barcodeDisplayed) {
            const found = _images.getZXingData(imageSource)
            const all = Array.isArray(found) ? found : Array.from(found)
            const codes = all.slice(0, 3 * maxCodes)
            const n = Math.floor(codes.length / 3)
            barcodes = codes.slice(0, 3 * n)
            if (n === 0)
                LMCNotify.showNotificationMessage(qsTranslate("image", "Nothing found"),
                                                  qsTranslate("image", "No bar/QR codes found."))
            else if (n === 1)
                LMCNotify.showNotificationMessage(qsTranslate("image", "Success"),
                                                  qsTranslate("image", "1 bar/QR code found."))
            else
                LMCNotify.showNotificationMessage(qsTranslate("image", "Success"),
                                                  qsTranslate("image", "%1 bar/QR codes found.").arg(n))
            LMCConstants.barcodeDisplayed = n > 0
        } else {
            LMCConstants.barcodeDisplayed = false
            barcodes = []
        }
    }

    Connections {
        target: LMCConstants
        function onCurrentImageSourceChanged() {
            if (!bartop.isMainImage)
                bartop.barcodes = []
        }
    }

    Connections {
        target: LMCNotify
        function onCurrentImageDetectBarCodes() { bartop.detectOrHide() }
    }

    Loader {
        id: marksLoader
        anchors.fill: parent
        active: bartop.barcodes.length > 0
        asynchronous: true
        sourceComponent: Item {
            Repeater {
                model: Math.floor(bartop.barcodes.length / 3)
                LMBarCodeMark {
                    overlay: bartop
                }
            }
        }
    }
}
