import QtQuick
import Lumento

// One label of the metadata page: a check box for the setting "metadata" + key. A tile
// the filter does not match shrinks away, and the grid closes up behind it.
Item {
    id: tile

    required property Item page
    required property int index
    required property var modelData
    property alias box: check

    readonly property string key: modelData[0]
    readonly property string label: modelData[1]
    readonly property bool matchesFilter: page.filterText === "" || label.toLowerCase().indexOf(page.filterText.toLowerCase()) !== -1

    height: matchesFilter ? 30 : 0
    opacity: matchesFilter ? 1 : 0
    // a hidden tile is not there for accessibility either
    visible: height > 0
    Behavior on height {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 150 }
    }

    LMHighlightMarker {
        visible: mouse.containsMouse
    }

    LMCheckBox {
        id: check
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: tile.width - 20
        text: tile.label
        elide: Text.ElideRight
        font.weight: LMCLook.fontWeightNormal
        font.pointSize: LMCLook.fontSizeS
        checked: LMCSettings["metadata" + tile.key]
        // loading stages nothing; once loaded every change counts at once
        onCheckedChanged: {
            if (!tile.page.settingsLoaded)
                return
            tile.page.currentCheckBoxStates[tile.index] = checked ? "1" : "0"
            tile.page.checkForChanges()
        }
    }

    LMMouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: check.checked = !check.checked
    }

    Connections {
        target: tile.page
        function onLabelsLoadDefault() { check.checked = LMCSettings["metadata" + tile.key] }
        function onLabelsResetDefault() { check.checked = LMCSettings["getDefaultForMetadata" + tile.key]() }
        function onLabelsSaveChanges() { LMCSettings["metadata" + tile.key] = check.checked }
        function onSelectAllLabels() { check.checked = true }
        function onSelectNoLabels() { check.checked = false }
        function onInvertLabelSelection() { check.checked = !check.checked }
    }
}
