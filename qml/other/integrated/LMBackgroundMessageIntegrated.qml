import QtQuick
import Lumento

// The integrated variant's start message: a pulsing ring around a pointer above "Open
// a file". The whole area is the empty window's pointer: a click opens the file
// dialog, a hold the context menu, everything else goes to the shortcuts.
Item {
    id: bgmessage_top

    readonly property alias pointerArea: imagemouse
    readonly property alias pulse: clickani
    readonly property alias circle: clickcircle
    readonly property alias text: openmessage

    opacity: 0
    visible: LMCFileFolderModel.countMainView === 0 && opacity > 0

    Component.onCompleted: {
        if (LMCConstants.startupFilePath === "")
            opacity = 1
    }

    Connections {
        target: LMCFileFolderModel
        function onCountMainViewChanged() {
            bgmessage_top.opacity = LMCFileFolderModel.countMainView === 0 ? 1 : 0
        }
    }

    Item {
        id: startmessage
        anchors.fill: parent
        anchors.margins: 160

        Column {
            id: col
            x: (startmessage.width - width) / 2
            y: (startmessage.height - height) / 2.5
            spacing: 10

            Item {
                id: clickhere
                x: (col.width - width) / 2
                width: 100
                height: 100
                visible: startmessage.visible

                Rectangle {
                    id: clickcircle
                    width: 20
                    height: width
                    x: (clickhere.width - width) / 2
                    y: (clickhere.height - height) / 2
                    radius: width / 2
                    color: "transparent"
                    border.width: 5
                    border.color: palette.text
                    opacity: 1 - (width - 20) / 40
                }

                NumberAnimation {
                    id: clickani
                    target: clickcircle
                    property: "width"
                    from: 20
                    to: 50
                    duration: 1000
                    easing.type: Easing.OutCirc
                    loops: Animation.Infinite
                    running: clickhere.visible && !LMCConstants.modalWindowOpen
                }

                // the arrow's tip is the picture's corner: it sits at the ring's centre
                Image {
                    x: 50
                    y: 50
                    width: 40 * 2 / 3
                    height: 40
                    source: "image://svg/:/" + LMCLook.iconShade + "/mouse.svg"
                    sourceSize: Qt.size(width, height)
                    smooth: false
                }
            }

            Item {
                width: 1
                height: 20
            }

            LMText {
                id: openmessage
                width: startmessage.width
                text: qsTranslate("other", "Open a file")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: Math.min(40, Math.max(20, (LMCConstants.availableWidth + LMCConstants.availableHeight) / 80))
                font.weight: LMCLook.fontWeightBold
                opacity: LMCConstants.availableWidth > 750 && LMCConstants.availableHeight > 500 ? 0.8 : 0
                visible: opacity > 0
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
            }
        }
    }

    LMStartPointerArea {
        id: imagemouse
        objectName: "imagemouse"
        // the integrated window is always decorated: no strip at the top moves it
        anchors.topMargin: 0
        openThroughCommand: true
        mapWheel: false
    }
}
