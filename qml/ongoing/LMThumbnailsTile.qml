import QtQuick
import Lumento
import "LMThumbnailsMath.js" as LMTM
import "../other/LMCommonFunctions.js" as LMF
import "../image/imageitems/LMImageItemFunctions.js" as LMItemF

// One tile of the thumbnail strip: the thumbnail of the file at its index, with its
// name below and the highlight effects while it is active. A click or tap makes its
// file the current one; a touch held for a second opens the bar's menu.
Item {
    id: tile

    required property int modelData
    property Item strip: null
    property Item bar: null

    readonly property string edge: strip.state
    readonly property bool vertical: LMTM.isVertical(edge)
    readonly property bool varying: LMCSettings.thumbnailsSameHeightVaryWidth
    readonly property int s: bar.effectiveThumbnailSize
    readonly property int liftup: bar.effectiveThumbnailLiftup
    readonly property bool isCurrent: modelData === LMCFileFolderModel.currentIndex
    readonly property bool active: isCurrent || modelData === LMCConstants.thumbnailsMenuReloadIndex
                                   || modelData === strip.highlightIndex
    readonly property string filepath: strip.entries[modelData] ?? ""
    readonly property string filename: LMCScriptsFilesPaths.getFilename(filepath)

    // The length along the strip: from the size pass where it knows the image, else
    // from the picture once it has arrived; until then the last one (0 at first).
    readonly property real knownLength: varying && modelData < strip.tileLengths.length ? strip.tileLengths[modelData] : -1
    property real pictureLength: 0
    readonly property real alongLength: knownLength > 0 ? knownLength : pictureLength

    width: vertical ? s : (varying ? alongLength : s)
    height: vertical ? (varying ? alongLength : s) : s
    z: isCurrent ? 2 : (active ? 1 : 0)

    Rectangle {
        anchors.fill: parent
        color: tile.active && tile.strip.hlInvertBg ? palette.alternateBase : "transparent"
        Behavior on color {
            enabled: !LMCSettings.generalDisableAllAnimations
            ColorAnimation { duration: 200 }
        }
    }

    // The tile URL is encoded as the image items encode theirs: once here, decoded once
    // by the provider, so "%", "#" and "?" in names survive.
    function thumbUrl(path) {
        const full = LMItemF.fullImageUrl(path)
        return full === "" ? "" : "image://thumb/" + full.substring("image://full/".length)
    }

    Image {
        id: picture
        source: tile.thumbUrl(tile.filepath)
        // the provider's default size, no copy in the engine's cache, never waited for
        asynchronous: true
        cache: false
        smooth: true
        fillMode: LMCSettings.thumbnailsCropToFit && !tile.varying ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        clip: fillMode === Image.PreserveAspectCrop
        width: tile.vertical ? tile.s : (tile.varying ? tile.alongLength : tile.s)
        height: tile.vertical ? (tile.varying ? tile.alongLength : tile.s) : tile.s
        x: tile.active && tile.strip.hlLiftUp ? (tile.edge === "left" ? tile.liftup : (tile.edge === "right" ? -tile.liftup : 0)) : 0
        y: tile.active && tile.strip.hlLiftUp ? (tile.edge === "bottom" ? -tile.liftup : (tile.edge === "top" ? tile.liftup : 0)) : 0
        scale: tile.active && tile.strip.hlMagnify ? 1.2 : 1
        transformOrigin: tile.edge === "left" ? Item.Left : (tile.edge === "right" ? Item.Right
                                                          : (tile.edge === "top" ? Item.Top : Item.Bottom))
        Behavior on x {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        Behavior on y {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        Behavior on scale {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        // the natural size gives the length only where the size pass knew none
        readonly property size natural: sourceSize
        onNaturalChanged: {
            if (!(natural.width > 0 && natural.height > 0))
                return
            tile.pictureLength = LMTM.tileLength(tile.s, natural.width, natural.height, tile.vertical)
        }
        onWidthChanged: {
            if (!tile.vertical && tile.varying && tile.edge !== "")
                tile.strip.storeWidth(tile.modelData, width)
        }
        onHeightChanged: {
            if (tile.vertical && tile.varying)
                tile.strip.storeWidth(tile.modelData, height)
        }
    }
    readonly property alias picture: picture

    // The pointer area behaves as the styled mouse area does (hover delay, tool tip
    // above the tile), but makes its tool tip only at the first hover: a pop-up per
    // tile would cost every new tile of a long folder as much as the rest of it.
    MouseArea {
        id: mousearea
        x: 0
        y: -tile.bar.extraSpacing / 2
        width: tile.width
        height: tile.height + tile.bar.extraSpacing
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton
        property bool tooltipSetup: false
        // made at the first hover, and from then on following the file the tile shows
        readonly property string tooltip: tooltipSetup && LMCSettings.thumbnailsTooltip ? tile.tooltipText() : ""
        property bool hovered: false

        onEntered: {
            hovered = true
            showToolTip.restart()
            if (tile.bar.menuOpen)
                return
            tile.strip.highlightIndex = tile.modelData
            tooltipSetup = LMCSettings.thumbnailsTooltip
        }
        onExited: {
            hovered = false
            showToolTip.stop()
            if (tooltipLoader.item !== null)
                tooltipLoader.item.visible = false
            tile.strip.tileExited(tile.modelData)
        }
        onClicked: tile.executeClick()

        Timer {
            id: showToolTip
            interval: 250
            onTriggered: {
                if (!mousearea.containsMouse || mousearea.tooltip === "")
                    return
                tooltipLoader.active = true
                tooltipLoader.item.visible = true
            }
        }
        Loader {
            id: tooltipLoader
            active: false
            sourceComponent: Component {
                LMToolTip {
                    id: tip
                    text: mousearea.tooltip
                    x: (mousearea.width - width) / 2
                    y: -height - 5
                    // The text is rich text, its parts escaped. Left to guess, the tool
                    // tip would take it for styled text, which knows no style attributes:
                    // the name would not be bold.
                    Binding {
                        target: tip.contentItem
                        property: "textFormat"
                        value: Text.RichText
                    }
                }
            }
        }
    }
    readonly property alias mouseArea: mousearea
    readonly property alias toolTipLoader: tooltipLoader

    // The name, size and type are escaped: a name such as "<b>x</b>.jpg" reads as typed.
    function tooltipText() {
        const f = LMCLook.fontSize
        return "<div style='font-size: " + f + "pt; font-weight: bold'>" + LMF.escapeHtml(filename) + "</div>"
                + "<br><br>"
                + "<span style='font-size: " + f + "pt'>" + qsTranslate("thumbnails", "File size:") + " <b>"
                + LMF.escapeHtml(LMCScriptsFilesPaths.getFileSizeHumanReadable(filepath)) + "</b></span><br>"
                + "<span style='font-size: " + f + "pt'>" + qsTranslate("thumbnails", "File type:") + " <b>"
                + LMF.escapeHtml(LMCScriptsFilesPaths.getFileType(filepath)) + "</b></span>"
    }

    readonly property real labelOpacity: LMCSettings.thumbnailsInactiveTransparent && !active ? 0.5 : 0.8
    readonly property bool invertLabel: active && strip.hlInvertLabel

    Item {
        id: label
        visible: LMCSettings.thumbnailsFilename
        width: tile.width
        height: LMTM.labelHeight(tile.height)
        x: picture.x + picture.width - width
        y: picture.y + picture.height - height

        Rectangle {
            anchors.fill: parent
            color: tile.invertLabel ? palette.text : palette.base
            opacity: tile.labelOpacity
            Behavior on color {
                enabled: !LMCSettings.generalDisableAllAnimations
                ColorAnimation { duration: 200 }
            }
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }
        LMText {
            anchors.fill: parent
            text: tile.filename
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            font.pointSize: LMCSettings.thumbnailsFontSize
            font.weight: LMCLook.fontWeightBold
            color: tile.invertLabel ? palette.base : palette.text
            opacity: tile.labelOpacity
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }
    }
    readonly property alias label: label

    Rectangle {
        id: line
        x: tile.edge === "right" ? tile.width - 5 : 0
        y: tile.edge === "bottom" ? tile.height - 5 : 0
        width: tile.vertical ? 5 : tile.width
        height: tile.vertical ? tile.height : 5
        color: palette.text
        opacity: tile.active && tile.strip.hlLine ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    // A click while another context menu is open only closes that menu.
    function executeClick() {
        if (LMCConstants.whichContextMenusOpen.length === 0)
            LMCFileFolderModel.currentIndex = modelData
    }

    MultiPointTouchArea {
        id: toucharea
        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 1
        property point touchPos: Qt.point(0, 0)

        onPressed: (points) => {
            touchPos = Qt.point(points[0].x, points[0].y)
            touchShowMenu.restart()
        }
        onUpdated: (points) => {
            if (LMTM.touchMovedTooFar(touchPos, Qt.point(points[0].x, points[0].y)))
                touchShowMenu.stop()
        }
        // the strip took the touch over for a flick
        onCanceled: touchShowMenu.stop()
        onReleased: {
            touchShowMenu.stop()
            if (!tile.bar.menuOpen)
                tile.executeClick()
        }

        Timer {
            id: touchShowMenu
            interval: 1000
            onTriggered: {
                LMCConstants.thumbnailsMenuReloadIndex = tile.strip.highlightIndex
                tile.bar.menu.popup(toucharea.mapToItem(tile.bar, toucharea.touchPos.x, toucharea.touchPos.y))
            }
        }
    }
    readonly property alias touchShowMenu: touchShowMenu

    Connections {
        target: LMCNotify
        function onThumbnailReloadImage(index) {
            if (index !== tile.modelData)
                return
            picture.source = ""
            picture.source = Qt.binding(() => tile.thumbUrl(tile.filepath))
        }
    }
}
