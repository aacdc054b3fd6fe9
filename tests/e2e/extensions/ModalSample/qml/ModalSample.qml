import QtQuick
import Lumento

// Paints itself in the colour of its settings and a mark of their size in the middle:
// yellow while the first picture is current, magenta once it was sent the key K.
LMTemplateExtension {
    id: sample
    property bool gotKey: false
    color: settings.PanelColour
    radius: 0

    Rectangle {
        x: (sample.width - width) / 2
        y: (sample.height - height) / 2
        width: sample.settings.MarkSize
        height: sample.settings.MarkSize
        color: sample.gotKey ? "#ff00ff"
                             : LMCExtensionProperties.currentFile.endsWith("/a.png") ? "#ffff00" : "#000000"
    }

    Connections {
        target: LMCExtensionMethods
        function onReceivedShortcut(combo) {
            if (combo === "K")
                sample.gotKey = true
        }
    }
}
