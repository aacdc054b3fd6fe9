import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// One colour profile of the image-processing page: its tick says whether the context
// menu offers it. A row the filter does not match shrinks but keeps its cell.
Item {
    id: row

    required property Item page
    required property int modelData
    property alias box: check

    readonly property string desc: modelData < page.colorprofiledescs.length ? page.colorprofiledescs[modelData] : ""
    readonly property bool imported: modelData < page.importedCount
    readonly property bool matchesFilter: page.profileFilter === "" || desc.toLowerCase().indexOf(page.profileFilter.toLowerCase()) !== -1
    property bool _ready: false

    height: matchesFilter ? 30 : 0
    opacity: matchesFilter ? 1 : 0
    visible: height > 0
    Behavior on height {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 150 }
    }

    function loadDefault(list) {
        check.checked = list.indexOf(LMCScriptsColorProfiles.getColorProfileID(modelData)) !== -1
    }

    // a row made after an import or a removal shows what is staged, not what is stored
    Component.onCompleted: {
        loadDefault(page.colorprofiles_contextmenu)
        _ready = true
    }

    LMHighlightMarker {
        visible: mouse.containsMouse && row.enabled
    }

    LMCheckBox {
        id: check
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        // the box has no text of its own: the row's description names it
        Accessible.name: LMF.plainText(row.desc)
        onCheckedChanged: {
            if (row._ready && row.page.settingsLoaded)
                row.page.profileTicked(row.modelData, checked)
        }
    }

    Text {
        x: check.x + check.width
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 20 - check.width - (removemark.visible ? removemark.width : 0)
        // descriptions of imported files come escaped, with the marker in italics
        text: row.desc
        textFormat: Text.StyledText
        elide: Text.ElideMiddle
        color: palette.text
        font.weight: LMCLook.fontWeightNormal
        font.pointSize: LMCLook.fontSizeS
    }

    LMMouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: check.checked = !check.checked
    }

    LMTextL {
        id: removemark
        objectName: "removemark"
        visible: row.imported
        x: row.width - width - 5
        anchors.verticalCenter: parent.verticalCenter
        text: "x"
        color: "red"
        font.weight: LMCLook.fontWeightBold
        opacity: removemouse.containsMouse ? 1 : 0.2
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        LMMouseArea {
            id: removemouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            text: qsTranslate("settingsmanager", "Remove imported color profile")
            onClicked: row.page.removeProfile(row.modelData)
        }
    }

    Connections {
        target: row.page
        function onSelectAllColorProfiles() { check.checked = true }
        function onSelectNoColorProfiles() { check.checked = false }
        function onInvertColorProfileSelection() { check.checked = !check.checked }
        function onColorProfileLoadDefault(list) { row.loadDefault(list) }
    }
}
