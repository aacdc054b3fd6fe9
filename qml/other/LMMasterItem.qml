import QtQuick
import Lumento

// Everything not needed for the first image, built in two stages once the window is
// up. With a start-up file it builds in the background, so that the image comes first;
// otherwise at once, so that an early click in the file dialog is answered.
Loader {
    id: masteritemloader

    readonly property bool isModern: LMCSettings.generalInterfaceVariant === "modern"
    readonly property bool isIntegrated: !isModern

    signal showExtension(var ele)
    onShowExtension: (ele) => {
        if (item)
            item.doShowExtension(ele)
    }

    anchors.fill: parent
    active: false

    Component.onCompleted: {
        asynchronous = !(LMCConstants.startupFilePath === "" || LMCConstants.startupFileIsFolder)
    }

    // By file name, not by type: a type named here would be compiled with the
    // window, before the first image, however late it is created. Resolved here:
    // the loader itself resolves a relative name against the file that uses it.
    source: Qt.resolvedUrl("../loaders/LMMasterStages.qml")
}
