import QtQuick
import Lumento

// The middle of the start screen: a pulsing ring around the pointer above "Open a
// file", the text only where the window has room for it.
Item {
    id: startmessage

    readonly property int availW: LMCConstants.availableWidth
    readonly property int availH: LMCConstants.availableHeight
    readonly property alias column: col
    readonly property alias ring: clickcircle
    readonly property alias ringLoop: clickani
    readonly property alias text: openmessage
    // the text's opacity changes fade
    property bool fades: !LMCSettings.generalDisableAllAnimations

    anchors.fill: parent
    anchors.margins: 160

    Column {
        id: col
        x: (parent.width - width) / 2
        // the free space split 2 : 3 above and below
        y: (parent.height - height) / 2.5
        spacing: 10

        Item {
            id: clickhere
            x: (col.width - 100) / 2
            width: 100
            height: 100
            visible: startmessage.visible

            Rectangle {
                id: clickcircle
                width: 20
                height: width
                x: (100 - width) / 2
                y: (100 - height) / 2
                radius: width / 2
                color: "transparent"
                border.width: 5
                border.color: palette.text
                opacity: 1 - (width - 20) / 40
            }

            // endless whatever the animation setting says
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

            // the pointer's tip on the ring's centre
            Image {
                x: 50
                y: 50
                width: 40 * 2 / 3
                height: 40
                smooth: false
                sourceSize: Qt.size(width, height)
                source: "image://svg/:/" + LMCLook.iconShade + "/mouse.svg"
            }
        }

        Item {
            width: 1
            height: 20
        }

        LMText {
            id: openmessage
            width: startmessage.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            //: Part of the message shown in the main view before any image is loaded
            text: qsTranslate("other", "Open a file")
            font.pointSize: Math.min(40, Math.max(20, (startmessage.availW + startmessage.availH) / 80))
            font.weight: LMCLook.fontWeightBold
            opacity: startmessage.availW > 750 && startmessage.availH > 500 ? 0.8 : 0
            visible: opacity > 0
            Behavior on opacity {
                enabled: startmessage.fades
                NumberAnimation { duration: 200 }
            }
        }
    }
}
