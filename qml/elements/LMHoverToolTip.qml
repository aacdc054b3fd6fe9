import QtQuick
import Lumento

// A control's tool tip, made only while it is to show: a page holds hundreds of
// controls and a tip is a pop-up of its own.
Loader {
    id: ldr

    property bool shown: false
    property string text: ""
    property int delay: 500
    property int timeout: 5000

    active: shown && text !== ""
    sourceComponent: LMToolTip {
        parent: ldr.parent
        text: ldr.text
        delay: ldr.delay
        timeout: ldr.timeout
        visible: true
    }
}
