import QtQuick
import Lumento

// One custom entry of the context-menu page: icon, name, program, flags, quit and its
// delete icon. The row edits its own copy and hands the whole entry back at every
// change; a name without a program, or a program without a name, is marked.
Item {
    id: row_top

    required property var modelData
    required property int index
    required property var page

    // [icon, executable, name, quit, flags]
    property var entry: modelData.slice()
    readonly property bool nameMissing: entry[2] === "" && entry[1] !== ""
    readonly property bool programMissing: entry[1] === "" && entry[2] !== ""
    readonly property int fieldWidth: (width - iconbutton.width - quitcheck.width - 30) / 3

    objectName: "row_" + index
    height: 50

    function set(field, value) {
        if (entry[field] === value)
            return
        const c = entry.slice()
        c[field] = value
        entry = c
        page.writeEntry(index, c)
    }

    function pickIcon() {
        page.pickIcon(index, icon => {
            if (icon !== null)
                row_top.set(0, icon)
        })
    }

    function pickExecutable() {
        page.pickExecutable(entry[0] !== "", picked => row_top.takeExecutable(picked))
    }

    function takeExecutable(picked) {
        if (picked === null)
            return
        const c = entry.slice()
        c[1] = picked[0]
        if (picked[1] !== null && c[0] === "")
            c[0] = picked[1]
        if (c[0] === entry[0] && c[1] === entry[1])
            return
        entry = c
        page.writeEntry(index, c)
    }

    Row {
        x: 5
        spacing: 5
        anchors.verticalCenter: parent.verticalCenter

        LMButtonIcon {
            id: iconbutton
            objectName: "icon"
            iconScale: 0.5
            accessibleName: qsTranslate("settingsmanager", "icon")
            enableContextMenu: false
            iconSource: row_top.entry[0] === "" ? "image://svg/:/" + LMCLook.iconShade + "/application.svg"
                                                : "data:image/png;base64," + row_top.entry[0]
            onClicked: row_top.pickIcon()
            onRightClicked: iconmenu.popup()
            LMMenu {
                id: iconmenu
                LMMenuItem {
                    objectName: "removeicon"
                    text: qsTranslate("settingsmanager", "remove icon")
                    enabled: row_top.entry[0] !== ""
                    onTriggered: row_top.set(0, "")
                }
            }
        }

        LMLineEdit {
            objectName: "name"
            width: row_top.fieldWidth
            placeholderText: qsTranslate("settingsmanager", "entry name")
            text: row_top.entry[2]
            warning: row_top.nameMissing
            onTextChanged: row_top.set(2, text)
        }

        Row {
            LMLineEdit {
                id: exe
                objectName: "executable"
                width: row_top.fieldWidth
                placeholderText: qsTranslate("settingsmanager", "executable")
                text: row_top.entry[1]
                warning: row_top.programMissing
                onTextChanged: row_top.set(1, text)
            }
            LMButton {
                objectName: "pickexe"
                width: height
                height: exe.height
                text: "..."
                tooltip: qsTranslate("settingsmanager", "Select executable")
                onClicked: row_top.pickExecutable()
            }
        }

        LMLineEdit {
            id: flags
            objectName: "flags"
            width: row_top.fieldWidth - exe.height
            placeholderText: qsTranslate("settingsmanager", "additional flags")
            text: row_top.entry[4]
            onTextChanged: row_top.set(4, text)
        }

        LMCheckBox {
            id: quitcheck
            objectName: "quit"
            anchors.verticalCenter: flags.verticalCenter
            text: qsTranslate("settingsmanager", "quit")
            checked: row_top.entry[3] === "1"
            onCheckedChanged: row_top.set(3, checked ? "1" : "0")
        }

        Item {
            width: 1
            height: 1
        }

        Image {
            objectName: "delete"
            anchors.verticalCenter: flags.verticalCenter
            width: 15
            height: 15
            sourceSize: Qt.size(width, height)
            source: "image://svg/:/" + LMCLook.iconShade + "/x.svg"
            opacity: deletearea.containsMouse ? 1 : 0.3
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("settingsmanager", "Delete entry")
            Accessible.onPressAction: row_top.page.deleteEntry(row_top.index)
            LMMouseArea {
                id: deletearea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                text: qsTranslate("settingsmanager", "Delete entry")
                onClicked: row_top.page.deleteEntry(row_top.index)
            }
        }
    }
}
