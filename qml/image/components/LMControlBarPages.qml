import QtQuick
import Lumento

// Page buttons, "Page n/m" and the viewer-mode button of the document and comic-book
// bars. The buttons send moves relative to the page on show; the receiver wraps them.
Row {
    id: pages

    property int current: 0
    property int total: 0
    // the height of the bar the buttons are measured against
    property real barHeight: 50
    readonly property bool hovered: first.hovered || prev.hovered || next.hovered || last.hovered
                                    || viewermode.hovered

    signal jump(int leftright)
    signal viewerModeRequested()
    signal menuRequested()

    spacing: 5

    Row {
        anchors.verticalCenter: parent.verticalCenter

        LMControlBarButton {
            id: first
            objectName: "first"
            anchors.verticalCenter: parent.verticalCenter
            width: pages.barHeight / 2.5 + 10
            height: width
            icon: "first.svg"
            tooltip: qsTranslate("image", "Go to first page")
            onClicked: pages.jump(-pages.current)
            onMenuRequested: pages.menuRequested()
        }
        LMControlBarButton {
            id: prev
            objectName: "prev"
            anchors.verticalCenter: parent.verticalCenter
            height: pages.barHeight / 1.5 + 6
            width: height - 6
            iconInsetX: 0
            iconInsetY: 3
            icon: "backwards.svg"
            tooltip: qsTranslate("image", "Go to previous page")
            onClicked: pages.jump(-1)
            onMenuRequested: pages.menuRequested()
        }
        LMControlBarButton {
            id: next
            objectName: "next"
            anchors.verticalCenter: parent.verticalCenter
            height: pages.barHeight / 1.5 + 6
            width: height - 6
            iconInsetX: 0
            iconInsetY: 3
            icon: "forwards.svg"
            tooltip: qsTranslate("image", "Go to next page")
            onClicked: pages.jump(1)
            onMenuRequested: pages.menuRequested()
        }
        LMControlBarButton {
            id: last
            objectName: "last"
            anchors.verticalCenter: parent.verticalCenter
            width: pages.barHeight / 2.5 + 10
            height: width
            icon: "last.svg"
            tooltip: qsTranslate("image", "Go to last page")
            onClicked: pages.jump(pages.total - pages.current - 1)
            onMenuRequested: pages.menuRequested()
        }
    }

    Item { width: 5; height: 1 }
    LMText { anchors.verticalCenter: parent.verticalCenter; text: "|" }
    Item { width: 5; height: 1 }

    LMText {
        objectName: "pagetext"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("image", "Page %1/%2").arg(pages.current + 1).arg(pages.total)
    }

    Item { width: 5; height: 1 }
    LMText { anchors.verticalCenter: parent.verticalCenter; text: "|" }
    Item { width: 5; height: 1 }

    LMControlBarButton {
        id: viewermode
        objectName: "viewermode"
        anchors.verticalCenter: parent.verticalCenter
        width: pages.barHeight / 2.5 + 10
        height: width
        icon: "viewermode_on.svg"
        faintOpacity: 0.5
        // the inset around the icon belongs to the bar's background: it drags there
        mouseOnIcon: true
        tooltip: qsTranslate("image", "Click to enter viewer mode")
        onClicked: pages.viewerModeRequested()
        onMenuRequested: pages.menuRequested()
    }
}
