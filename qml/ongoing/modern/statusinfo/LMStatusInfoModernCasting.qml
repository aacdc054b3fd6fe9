import QtQuick
import Lumento

// The sign of a connected casting device, which opens the casting manager when clicked.
Image {
    id: casting

    required property Item statusinfo

    width: 32
    height: 32
    sourceSize: Qt.size(32, 32)
    source: "image://svg/:/other/chromecastactive.svg"
    opacity: (typeof LMCScriptsChromeCast !== "undefined" && LMCScriptsChromeCast.connected) ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    LMStatusInfoModernDragArea {
        statusinfo: casting.statusinfo
        dragsWhileManagingWindow: true
        keepsWheel: false
        cursorShape: Qt.PointingHandCursor
        text: qsTranslate("statusinfo", "Connected to:") + " "
              + (typeof LMCScriptsChromeCast !== "undefined" ? LMCScriptsChromeCast.curDeviceName : "")
        onClicked: LMCNotify.loaderShow("ChromecastManager")
    }
}
