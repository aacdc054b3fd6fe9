import QtQuick
import QtQuick.Controls
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// The crumbs of the shown folder: the root icon, then one crumb per level. The strip
// is as wide as the crumbs up to the room it has, and then shows the end of the path.
Flickable {
    id: strip

    property Item bar: null
    property real maxWidth: 0
    property bool crumbsShown: true

    readonly property alias crumbs: crumbs
    readonly property alias rooticon: rooticon
    readonly property alias rootmouse: rootmouse
    readonly property alias repeater: repeater

    width: Math.max(0, Math.min(contentWidth, maxWidth))
    contentWidth: crumbs.width
    contentHeight: height
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.horizontal: LMHorizontalScrollBar {}

    // a new, longer path shows its end too, not only a narrower strip
    onWidthChanged: scrollToEnd()
    onContentWidthChanged: scrollToEnd()

    function scrollToEnd() {
        if (contentWidth > width)
            contentX = contentWidth - width
        else
            contentX = 0
    }

    Row {
        id: crumbs

        readonly property bool windows: strip.bar !== null && strip.bar.windows
        readonly property bool isNetwork: LMCScriptsFilesPaths.isOnNetwork(LMCFileFolderModel.folderFileDialog)
        readonly property var info: Paths.crumbs(LMCFileFolderModel.folderFileDialog, windows, isNetwork)
        readonly property var parts: info.parts

        y: (strip.contentHeight - height) / 2
        height: 50
        visible: strip.crumbsShown

        Item {
            width: 15
            height: 1
        }

        Image {
            id: rooticon
            y: (crumbs.height - height) / 2
            height: crumbs.height / 2
            width: height
            sourceSize: Qt.size(width, height)
            source: "image://svg/:/" + LMCLook.iconShade + "/computer.svg"

            LMMouseArea {
                id: rootmouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton
                tooltip: crumbs.parts.length === 0 ? "" : Paths.tooltipText(crumbs.info.root)
                onClicked: {
                    if (crumbs.info.root !== "")
                        LMCNotify.filedialogLoadNewPath(crumbs.info.root)
                }
            }
        }

        Item {
            width: 10
            height: 1
        }

        Repeater {
            id: repeater
            model: crumbs.info.count
            delegate: LMBreadCrumbsCrumb {
                required property int index
                bar: strip.bar
                subdir: crumbs.info.subdirs[index] ?? ""
                label: crumbs.info.labels[index] ?? ""
            }
        }
    }
}
