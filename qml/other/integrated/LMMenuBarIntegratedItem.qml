import QtQuick
import Lumento

// One entry of the menu bar: runs its command when triggered, which closes the menu,
// or, for the entries a user clicks repeatedly, on a click only, which keeps the menu
// open (keyboard activation of those runs nothing).
LMMenuItem {
    id: entry

    property string cmd: ""
    property string iconName: ""
    property bool runsOnClick: false

    iconSource: iconName === "" ? "" : "image://svg/:/" + LMCLook.iconShade + "/" + iconName

    onTriggered: {
        if (!runsOnClick)
            LMCScriptsShortcuts.executeInternalCommand(cmd)
    }

    // above the entry's own area, so it takes the click before it becomes a trigger
    MouseArea {
        objectName: "clickarea"
        anchors.fill: parent
        enabled: entry.runsOnClick
        visible: entry.runsOnClick
        acceptedButtons: Qt.LeftButton
        onClicked: LMCScriptsShortcuts.executeInternalCommand(entry.cmd)
    }
}
