import QtQuick
import Lumento

// The bar along the bottom of the file dialog: entry size, Cancel, sort order and
// the file types listed. Too narrow for one row, the zoom column rises above it.
Item {
    id: tweaks_top

    width: parent.width
    height: 50

    readonly property int zoomMoveUpHeight: leftcolrect.state === "moveup" ? Math.trunc(leftcolrect.height) : 0
    readonly property alias zoomslider: zoom.slider
    readonly property alias zoomarea: leftcolrect
    readonly property alias cancelbutton: cancelbutton
    readonly property alias sortbox: rightcombo
    readonly property alias filetypebox: ft_combo

    signal doHandleHiding(var forceHide)

    Component.onCompleted: LMCConstants.filedialogTweaksHeight = height
    onHeightChanged: LMCConstants.filedialogTweaksHeight = height
    onZoomMoveUpHeightChanged: LMCConstants.filedialogTweaksZoomMoveUpHeight = zoomMoveUpHeight

    // only the bar's own width decides, as it is at that moment
    onWidthChanged: leftcolrect.state = width < rightcol.width + zoom.width + cancelbutton.width + 50 ? "moveup" : "movedown"

    Rectangle {
        id: leftcolrect
        objectName: "leftcolrect"
        width: zoom.width + 15
        height: tweaks_top.height
        color: palette.base
        border.color: LMCLook.baseBorder
        border.width: state === "moveup" ? 1 : 0
        Behavior on y {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200; easing.type: Easing.OutElastic }
        }
        states: [
            State { name: "moveup"; PropertyChanges { target: leftcolrect; y: 1 - leftcolrect.height } },
            State { name: "movedown"; PropertyChanges { target: leftcolrect; y: 0 } }
        ]

        LMTweaksZoom {
            id: zoom
            x: 5
            y: (leftcolrect.height - height) / 2
            root: tweaks_top
        }
    }

    Item {
        id: cancelarea
        anchors.left: parent.left
        anchors.right: rightarea.left
        anchors.leftMargin: leftcolrect.state === "moveup" ? 0 : zoom.width + 5
        height: tweaks_top.height
        Behavior on anchors.leftMargin {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200; easing.type: Easing.OutBounce }
        }

        LMButtonElement {
            id: cancelbutton
            objectName: "cancelbutton"
            anchors.centerIn: parent
            text: genericStringCancel
            tooltip: qsTranslate("filedialog", "Cancel and close")
            onClicked: tweaks_top.doHandleHiding(true)
        }
    }

    Item {
        id: rightarea
        x: tweaks_top.width - width - 5
        width: rightcol.width
        height: tweaks_top.height

        Row {
            id: rightcol
            y: (parent.height - height) / 2
            spacing: 5

            LMTweaksSort {
                id: rightcombo
                anchors.verticalCenter: parent.verticalCenter
                root: tweaks_top
            }
            LMTweaksFiletypes {
                id: ft_combo
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Rectangle {
        width: tweaks_top.width
        height: 1
        color: LMCLook.baseBorder
    }
}
