import QtQuick
import Lumento

// A refusal of the detection overlay: fades in when shown and pulses while it stays.
Rectangle {
    id: msg_top

    property bool shown: false
    property alias text: msgtxt.text

    width: parent ? parent.width : 0
    height: msgtxt.height + 20
    color: palette.alternateBase
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    LMText {
        id: msgtxt
        y: 10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: palette.text
        textFormat: Text.StyledText

        SequentialAnimation on opacity {
            running: msg_top.shown
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.8; duration: 400 }
            NumberAnimation { from: 0.8; to: 1; duration: 400 }
        }
    }
}
