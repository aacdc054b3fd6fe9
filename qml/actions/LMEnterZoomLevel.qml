import QtQuick
import QtQuick.Window
import Lumento

import "../image/LMImageMath.js" as LMMath

// The zoom of the current image typed as a percentage; 100 is one image pixel per
// screen pixel (a photo sphere has no screen pixels of its own and counts with 1).
Window {
    id: zoom_top

    width: 250
    height: content.height + 20
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    modality: Qt.ApplicationModal
    visible: false
    color: "transparent"
    title: qsTranslate("zoom", "Zoom level")

    LMCentreOnMainWindow { window: zoom_top }

    // the folder model, replaced by a stand-in in tests
    property var _model: LMCFileFolderModel

    readonly property real ratio: LMCConstants.showingPhotoSphere ? 1 : LMCConstants.devicePixelRatio

    // the view's own zoom limits in the unit of the box, rounded inwards, so that no
    // value of the box is a zoom that the view would refuse
    readonly property var _limits: ({ def: LMCConstants.currentImageDefaultScale, dpr: LMCConstants.devicePixelRatio,
                                      maxEnabled: LMCSettings.imageviewZoomMaxEnabled, max: LMCSettings.imageviewZoomMax,
                                      minEnabled: LMCSettings.imageviewZoomMinEnabled, min: LMCSettings.imageviewZoomMin })
    readonly property int minPercent: Math.max(1, Math.ceil(ratio * 100 * LMMath.zoomLowerBound(_limits) - 1e-6))
    readonly property int maxPercent: Math.max(minPercent, Math.floor(ratio * 100 * LMMath.zoomUpperBound(_limits) + 1e-6))

    readonly property alias spinBox: zoomedit

    function showIfFile() {
        if (_model.currentFile !== "")
            show()
    }

    // What the box holds as typed: the key that confirms reaches us before the box
    // has taken its text.
    function enteredPercent() {
        const typed = parseInt(zoomedit.contentItem.text, 10)
        const v = isNaN(typed) ? zoomedit.value : typed
        return Math.max(minPercent, Math.min(maxPercent, v))
    }

    function applyZoom() {
        LMCNotify.applyZoomLevel(enteredPercent() / (ratio * 100))
        close()
    }

    onVisibleChanged: {
        if (visible) {
            zoomedit.enabled = true
            zoomedit.value = LMMath.roundHalfUp(ratio * LMCConstants.currentImageScale * 100)
            // text typed last time and cancelled would still stand in the field
            zoomedit.contentItem.text = Qt.binding(() => zoomedit.textFromValue(zoomedit.value, zoomedit.locale))
            zoomedit.contentItem.forceActiveFocus()
            zoomedit.contentItem.selectAll()
            LMCConstants.modalEnterZoomLevel = true
        } else {
            zoomedit.enabled = false
            LMCNotify.resetActiveFocus()
            LMCConstants.modalEnterZoomLevel = false
        }
    }

    Component.onCompleted: showIfFile()

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything")
                zoom_top.close()
            else if (what === "show" && args.length > 0 && args[0] === "EnterZoom")
                zoom_top.showIfFile()
            else if (what === "hide" && args.length > 0 && args[0] === "EnterZoom")
                zoom_top.close()
            else if (what === "keyEvent" && zoom_top.visible && args.length > 0) {
                if (args[0] === Qt.Key_Escape)
                    zoom_top.close()
                else if (args[0] === Qt.Key_Enter || args[0] === Qt.Key_Return)
                    zoom_top.applyZoom()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }

    Column {
        id: content
        y: 10
        width: zoom_top.width
        spacing: 10

        LMTextL {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.weight: LMCLook.fontWeightBold
            text: qsTranslate("zoom", "Zoom level")
        }

        Row {
            x: 10
            spacing: 5

            LMSpinBox {
                id: zoomedit
                width: zoom_top.width - percent.width - 20
                editable: true
                enabled: false
                from: zoom_top.minPercent
                to: zoom_top.maxPercent
            }
            LMText {
                id: percent
                anchors.verticalCenter: zoomedit.verticalCenter
                text: "%"
            }
        }

        Row {
            x: (parent.width - width) / 2
            spacing: 5

            LMButton {
                smallerVersion: true
                extraSmall: true
                text: genericStringOk
                onClicked: zoom_top.applyZoom()
            }
            LMButton {
                smallerVersion: true
                extraSmall: true
                text: genericStringCancel
                onClicked: zoom_top.close()
            }
        }
    }
}
