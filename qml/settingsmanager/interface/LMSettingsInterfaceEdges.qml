import QtQuick
import Lumento

// "Edges": what each window edge of the modern interface reveals when the pointer
// comes near it, and how near that is (stored in steps of 5 px). An action chosen
// for one edge leaves every other edge that held it.
LMSetting {
    id: set_edge

    readonly property var edges: ["top", "left", "right", "bottom"]
    readonly property var labels: ({
        "": qsTranslate("settingsmanager", "No action"),
        "thumbnails": qsTranslate("settingsmanager", "Thumbnails"),
        "mainmenu": qsTranslate("settingsmanager", "Main menu"),
        "metadata": qsTranslate("settingsmanager", "Metadata")
    })
    readonly property var actions: ({
        "top": ["", "thumbnails"],
        "left": ["", "thumbnails", "metadata", "mainmenu"],
        "right": ["", "thumbnails", "metadata", "mainmenu"],
        "bottom": ["", "thumbnails"]
    })
    readonly property var edgeNames: ({
        "top": qsTranslate("settingsmanager", "top edge"),
        "left": qsTranslate("settingsmanager", "left edge"),
        "right": qsTranslate("settingsmanager", "right edge"),
        "bottom": qsTranslate("settingsmanager", "bottom edge")
    })
    readonly property var settingNames: ({
        "top": "interfaceEdgeTopAction",
        "left": "interfaceEdgeLeftAction",
        "right": "interfaceEdgeRightAction",
        "bottom": "interfaceEdgeBottomAction"
    })

    property var current: ({ "top": "", "left": "", "right": "", "bottom": "" })
    onCurrentChanged: checkForChanges()
    property string menuedge: "top"

    function changeEdge(edge) {
        menuedge = edge
        actionmenu.popup()
    }

    function closeMenu() {
        actionmenu.close()
    }

    // every other edge holding `action` gets none
    function makeSureUnique(edge, action) {
        const c = Object.assign({}, current)
        for (const e of edges)
            if (e !== edge && c[e] === action)
                c[e] = ""
        current = c
    }

    function choose(edge, action) {
        if (current[edge] === action)
            return
        const c = Object.assign({}, current)
        c[edge] = action
        current = c
        if (action !== "")
            makeSureUnique(edge, action)
    }

    // the slider's pixels as stored: fifths, halves rounded up
    function storedSize(px) {
        return Math.floor(px / 5 + 0.5)
    }

    function load() {
        settingsLoaded = false
        const c = {}
        for (const e of edges)
            c[e] = LMCSettings[settingNames[e]]
        current = c
        sensitivity.loadAndSetDefault(LMCSettings.interfaceHotEdgeSize * 5)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = edges.some(e => current[e] !== LMCSettings[settingNames[e]]) || sensitivity.hasChanged()
    }

    function applyChanges() {
        for (const e of edges)
            LMCSettings[settingNames[e]] = current[e]
        const stored = storedSize(sensitivity.value)
        LMCSettings.interfaceHotEdgeSize = stored
        // a value typed between two steps shows what is in effect
        sensitivity.loadAndSetDefault(stored * 5)
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        sensitivity.acceptValue()
    }

    // one entry per action, those the edge does not allow hidden
    LMMenu {
        id: actionmenu
        objectName: "actionmenu"
        LMSettingsInterfaceEdgesAction { edgePage: set_edge; edgeAction: "" }
        LMSettingsInterfaceEdgesAction { edgePage: set_edge; edgeAction: "thumbnails" }
        LMSettingsInterfaceEdgesAction { edgePage: set_edge; edgeAction: "metadata" }
        LMSettingsInterfaceEdgesAction { edgePage: set_edge; edgeAction: "mainmenu" }
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Edges")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Moving the mouse cursor to the edges of the application window can trigger the visibility of some things, like the main menu, thumbnails, or metadata. Here you can choose what is triggered by which window edge. Note that if the main menu is completely disabled, then the settings manager can still be accessed by shortcut or through the context menu.")
        },

        Grid {
            id: sketch
            columns: 3
            width: 300
            height: 300
            Repeater {
                // a corner, an edge or the middle, in rows of three
                model: ["", "top", "", "left", "", "right", "", "bottom", ""]
                Item {
                    id: cell
                    required property string modelData
                    required property int index
                    readonly property bool vertical: modelData === "left" || modelData === "right"
                    width: index % 3 === 1 ? 200 : 50
                    height: index >= 3 && index < 6 ? 200 : 50
                    Rectangle {
                        anchors.fill: parent
                        visible: cell.modelData !== ""
                        objectName: "edge_" + cell.modelData
                        color: "transparent"
                        border.width: 1
                        border.color: LMCLook.baseBorder
                        readonly property string action: set_edge.current[cell.modelData] ?? ""
                        Accessible.role: Accessible.Button
                        Accessible.name: set_edge.edgeNames[cell.modelData] ?? ""
                        Accessible.description: set_edge.labels[action] ?? ""
                        Accessible.onPressAction: set_edge.changeEdge(cell.modelData)
                        LMHighlightMarker {
                            visible: edgearea.containsMouse || (actionmenu.opened && set_edge.menuedge === cell.modelData)
                        }
                        LMText {
                            anchors.centerIn: parent
                            rotation: cell.modelData === "left" ? -90 : (cell.modelData === "right" ? 90 : 0)
                            text: set_edge.labels[parent.action] ?? ""
                            font.weight: parent.action === "" ? LMCLook.fontWeightNormal : LMCLook.fontWeightBold
                        }
                        LMMouseArea {
                            id: edgearea
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            text: qsTranslate("settingsmanager", "Click to change action")
                            onClicked: set_edge.changeEdge(cell.modelData)
                        }
                    }
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset1"
            onResetToDefaults: {
                set_edge.current = {
                    "top": LMCSettings.getDefaultForInterfaceEdgeTopAction(),
                    "left": LMCSettings.getDefaultForInterfaceEdgeLeftAction(),
                    "right": LMCSettings.getDefaultForInterfaceEdgeRightAction(),
                    "bottom": LMCSettings.getDefaultForInterfaceEdgeBottomAction()
                }
                set_edge.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Sensitivity")
            helptext: qsTranslate("settingsmanager", "The edge actions defined above are triggered whenever the mouse cursor gets close to the screen edge. The sensitivity determines how close to the edge the mouse cursor needs to be for this to happen. A value that is too sensitive might cause the edge action to sometimes be triggered accidentally.")
        },

        // stored in fifths: steps of 5 px show only what takes effect
        LMAdvancedSlider {
            id: sensitivity
            objectName: "sensitivity"
            width: set_edge.contentWidth
            minval: 5
            maxval: 100
            stepSize: 5
            suffix: " px"
            onValueChanged: set_edge.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset2"
            onResetToDefaults: {
                sensitivity.setValue(Math.trunc(LMCSettings.getDefaultForInterfaceHotEdgeSize() * 5))
                set_edge.checkForChanges()
            }
        }
    ]
}
