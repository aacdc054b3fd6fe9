import QtQuick
import Lumento
import "LMOverlayMath.js" as LMOverlay

// One found code: a green mark over it and, centred on it, its text with a copy
// button and, for a web or FTP address, a link button. Text and buttons keep their
// size on screen whatever the zoom.
Rectangle {
    id: bardeleg

    required property int modelData
    required property Item overlay

    readonly property string val: String(overlay.barcodes[3 * modelData])
    readonly property rect area: LMOverlay.markRect(overlay.barcodes[3 * modelData + 1], overlay.barcodes[3 * modelData + 2])
    readonly property bool isLink: overlay._files.isUrl(val) && LMOverlay.isOpenableAddress(val)
    readonly property alias copyHovered: copycont.hovered
    readonly property alias linkHovered: linkcont.hovered
    readonly property alias textOpacity: txtcont.opacity
    readonly property alias columnScale: col.scale

    property bool overrideCursorSet: false
    property bool hovered: false

    objectName: "barcodemark"
    x: area.x
    y: area.y
    width: area.width
    height: area.height
    z: 0
    color: "#8800ff00"
    radius: 5

    function hoverAt(px, py) {
        const top = overlay.toplevelItem
        copycont.hovered = LMOverlay.insideStrict(copycont.mapFromItem(top, px, py), copycont.width, copycont.height)
        linkcont.hovered = LMOverlay.insideStrict(linkcont.mapFromItem(top, px, py), linkcont.width, linkcont.height)
        hovered = LMOverlay.insideStrict(bardeleg.mapFromItem(top, px, py), bardeleg.width, bardeleg.height)
        if (hovered || copycont.hovered || linkcont.hovered) {
            overlay.barcode_z += 1
            z = overlay.barcode_z
            if (copycont.hovered || linkcont.hovered) {
                overrideCursorSet = true
                overlay._other.setPointingHandCursor()
            }
        } else if (overrideCursorSet) {
            overrideCursorSet = false
            overlay._other.restoreOverrideCursor()
        }
    }

    // marks that go while the pointer is on a button would leave the hand behind
    Component.onDestruction: {
        if (overrideCursorSet)
            overlay._other.restoreOverrideCursor()
    }

    Column {
        id: col
        spacing: 1
        x: (bardeleg.width - width) / 2
        y: (bardeleg.height - height) / 2
        scale: bardeleg.overlay.loaderImageScale > 0 ? 1 / bardeleg.overlay.loaderImageScale : 1
        Behavior on scale {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        Rectangle {
            id: txtcont
            objectName: "barcodetext"
            anchors.horizontalCenter: parent.horizontalCenter
            width: valtxt.width + 10
            height: valtxt.height + 10
            color: palette.base
            border.width: 1
            border.color: LMCLook.baseBorder
            radius: 5
            opacity: (bardeleg.hovered || copycont.hovered || linkcont.hovered || bardeleg.overlay.barcodes.length < 4) ? 1 : 0.4
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
            LMText {
                id: valtxt
                objectName: "barcodevalue"
                x: 5
                y: 5
                text: bardeleg.val
                textFormat: Text.PlainText
                font.weight: LMCLook.fontWeightBold
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }

        Row {
            spacing: 1
            anchors.horizontalCenter: parent.horizontalCenter

            LMBarCodeButton {
                id: copycont
                objectName: "barcodecopy"
                icon: "copy.svg"
            }

            LMBarCodeButton {
                id: linkcont
                objectName: "barcodelink"
                icon: "globe.svg"
                visible: bardeleg.isLink
                enabled: bardeleg.isLink
            }
        }
    }

    Connections {
        target: bardeleg.overlay
        function onBarcodeClicked() {
            if (copycont.hovered)
                bardeleg.overlay._clipboard.copyTextToClipboard(bardeleg.val)
            else if (linkcont.hovered && bardeleg.isLink)
                bardeleg.overlay._openUrl(bardeleg.val)
        }
    }

    Connections {
        target: LMCNotify
        enabled: bardeleg.overlay.isMainImage
        function onMouseMove(x, y) { bardeleg.hoverAt(Math.trunc(x), Math.trunc(y)) }
    }
}
