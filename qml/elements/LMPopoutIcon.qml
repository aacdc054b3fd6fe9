import QtQuick
import Lumento

// The small icon in an element's corner that moves the element into a window of its
// own, or back into the main window.
Image {
    id: icon_top

    // the element is in its own window now: the icon offers to merge it back
    property bool poppedOut: false

    signal clicked()

    x: 5
    y: 5
    width: 15
    height: 15
    enabled: visible
    sourceSize.width: width
    sourceSize.height: height
    source: "image://svg/:/" + LMCLook.iconShade + "/popinpopout.svg"
    opacity: popinmouse.containsMouse ? 1 : 0.4
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    LMMouseArea {
        id: popinmouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        text: icon_top.poppedOut ? qsTranslate("popinpopout", "Merge into main interface")
                                 : qsTranslate("popinpopout", "Move to its own window")
        onClicked: icon_top.clicked()
    }
}
