import QtQuick
import QtQuick.Controls
import Lumento

// "Session handling": single or multiple instances, what a start without a file shows,
// where browsing starts, and whether zoom, rotation and mirror are remembered per image
// or carried over to the next one.
LMSetting {
    id: set_seha

    // the stored custom folder and the one staged
    property string curLocation: ""
    property string newLocation: ""

    // the folder chooser; a test hands in its own
    property var _files: LMCScriptsFilesPaths

    readonly property var controls: [sing, mult, blanksession, reopenlast, def_previous, def_home, def_custom,
                                     forget, remember, reuse, reuse_zoom, reuse_rotation, reuse_mirror]

    // One of "forget", "remember", "reuse" for the stored flags: a preserve flag wins.
    // Computed before the exclusive buttons are loaded, so that none unchecks another
    // after its baseline was taken.
    function rememberGroup(rememberFlag, zoom, rotation, mirror) {
        if (zoom || rotation || mirror)
            return "reuse"
        return rememberFlag ? "remember" : "forget"
    }

    function load() {
        settingsLoaded = false
        const multi = LMCSettings.interfaceAllowMultipleInstances
        sing.loadAndSetDefault(!multi)
        mult.loadAndSetDefault(multi)
        const last = LMCSettings.interfaceRememberLastImage
        blanksession.loadAndSetDefault(!last)
        reopenlast.loadAndSetDefault(last)
        const z = LMCSettings.imageviewPreserveZoom
        const r = LMCSettings.imageviewPreserveRotation
        const m = LMCSettings.imageviewPreserveMirror
        const group = rememberGroup(LMCSettings.imageviewRememberZoomRotationMirror, z, r, m)
        forget.loadAndSetDefault(group === "forget")
        remember.loadAndSetDefault(group === "remember")
        reuse.loadAndSetDefault(group === "reuse")
        reuse_zoom.loadAndSetDefault(z)
        reuse_rotation.loadAndSetDefault(r)
        reuse_mirror.loadAndSetDefault(m)
        def_previous.loadAndSetDefault(LMCSettings.filedialogStartupRestorePrevious)
        def_home.loadAndSetDefault(LMCSettings.filedialogStartupRestoreHome)
        def_custom.loadAndSetDefault(LMCSettings.filedialogStartupRestoreCustom)
        curLocation = LMCSettings.filedialogStartupRestoreCustomFolder
        newLocation = curLocation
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
        LMCConstants.settingsManagerSettingChanged = controls.some(c => c.hasChanged()) || curLocation !== newLocation
    }

    function applyChanges() {
        LMCSettings.interfaceAllowMultipleInstances = mult.checked
        LMCSettings.interfaceRememberLastImage = reopenlast.checked
        LMCSettings.imageviewRememberZoomRotationMirror = remember.checked
        // a box left ticked under another choice is stored as off
        LMCSettings.imageviewPreserveZoom = reuse.checked && reuse_zoom.checked
        LMCSettings.imageviewPreserveRotation = reuse.checked && reuse_rotation.checked
        LMCSettings.imageviewPreserveMirror = reuse.checked && reuse_mirror.checked
        LMCSettings.filedialogStartupRestorePrevious = def_previous.checked
        LMCSettings.filedialogStartupRestoreHome = def_home.checked
        LMCSettings.filedialogStartupRestoreCustom = def_custom.checked
        LMCSettings.filedialogStartupRestoreCustomFolder = newLocation
        for (const c of controls)
            c.saveDefault()
        curLocation = newLocation
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {}

    // a cancelled chooser answers "" and changes nothing
    function chooseLocation() {
        _files.getExistingDirectory(_files.getHomeDir(), dir => {
            if (dir !== "")
                set_seha.newLocation = dir
        })
    }

    onNewLocationChanged: checkForChanges()

    ButtonGroup { id: grp_instance }
    ButtonGroup { id: grp_session }
    ButtonGroup { id: grp_location }
    ButtonGroup { id: grp_remember }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Single instance")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can either run in single-instance mode or allow multiple instances to run at the same time. The former has the advantage that it is possible to interact with a running instance of Lumento through the command line (in fact, this is a requirement for that to work). The latter allows, for example, for the comparison of multiple images side by side.")
        },

        Column {
            spacing: 5
            LMRadioButton {
                id: sing
                objectName: "sing"
                ButtonGroup.group: grp_instance
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "run a single instance only")
                onCheckedChanged: set_seha.checkForChanges()
            }
            LMRadioButton {
                id: mult
                objectName: "mult"
                ButtonGroup.group: grp_instance
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "allow multiple instances")
                onCheckedChanged: set_seha.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_instance"
            onResetToDefaults: {
                const d = LMCSettings.getDefaultForInterfaceAllowMultipleInstances()
                mult.checked = d
                sing.checked = !d
                set_seha.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Session restoring")
            helptext: qsTranslate("settingsmanager", "When no image or folder is passed on to Lumento, it can either restore the previous session or prompt for a new file from some location.")
        },

        Column {
            spacing: 5
            LMRadioButton {
                id: blanksession
                objectName: "blanksession"
                ButtonGroup.group: grp_session
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "start with blank session")
                onCheckedChanged: set_seha.checkForChanges()
            }
            LMRadioButton {
                id: reopenlast
                objectName: "reopenlast"
                ButtonGroup.group: grp_session
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "restore previous session")
                onCheckedChanged: set_seha.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_session"
            onResetToDefaults: {
                const d = LMCSettings.getDefaultForInterfaceRememberLastImage()
                reopenlast.checked = d
                blanksession.checked = !d
                set_seha.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Default location for browsing the system")
            helptext: qsTranslate("settingsmanager", "When prompting for a new file at startup, Lumento can do one of three things: It can reopen the folder from wherever you left off last time, it can show you the files in your home folder, or it can show you everything from a custom location.")
        },

        Column {
            spacing: 5
            LMRadioButton {
                id: def_previous
                objectName: "def_previous"
                ButtonGroup.group: grp_location
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "reopen previous location")
                onCheckedChanged: set_seha.checkForChanges()
            }
            LMRadioButton {
                id: def_home
                objectName: "def_home"
                ButtonGroup.group: grp_location
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "start in home folder")
                onCheckedChanged: set_seha.checkForChanges()
            }
            Row {
                spacing: 10
                LMRadioButton {
                    id: def_custom
                    objectName: "def_custom"
                    ButtonGroup.group: grp_location
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("settingsmanager", "start in custom location") + ":"
                    onCheckedChanged: set_seha.checkForChanges()
                }
                LMButton {
                    id: loc_custom
                    objectName: "loc_custom"
                    anchors.verticalCenter: parent.verticalCenter
                    smallerVersion: true
                    sizeToText: true
                    enabled: def_custom.checked
                    text: set_seha.newLocation === "" ? "..." : LMCScriptsFilesPaths.getDirname(set_seha.newLocation)
                    tooltip: set_seha.newLocation === "" ? qsTranslate("settingsmanager", "Click to select location") : set_seha.newLocation
                    onClicked: set_seha.chooseLocation()
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_location"
            onResetToDefaults: {
                def_previous.checked = LMCSettings.getDefaultForFiledialogStartupRestorePrevious()
                def_home.checked = LMCSettings.getDefaultForFiledialogStartupRestoreHome()
                def_custom.checked = LMCSettings.getDefaultForFiledialogStartupRestoreCustom()
                set_seha.newLocation = LMCSettings.getDefaultForFiledialogStartupRestoreCustomFolder()
                set_seha.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Remember changes")
            helptext: qsTranslate("settingsmanager", "Once an image has been loaded it can be manipulated freely by zooming, rotating, or mirroring the image. Once another image is loaded any such changes are forgotten. If preferred, it is possible for Lumento to remember any such manipulations per session. Note that once Lumento is closed these changes will be forgotten in any case.")
                      + "<br><br>" + qsTranslate("settingsmanager", "In addition to on an per-image basis, Lumento can also keep the same changes across different images. If enabled and possible, the next image is loaded with the same scaling, rotation, and mirroring as the image before.")
        },

        Column {
            spacing: 5
            LMRadioButton {
                id: forget
                objectName: "forget"
                ButtonGroup.group: grp_remember
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "forget changes when other image loaded")
                onCheckedChanged: set_seha.checkForChanges()
            }
            LMRadioButton {
                id: remember
                objectName: "remember"
                ButtonGroup.group: grp_remember
                enforceMaxWidth: set_seha.contentWidth
                text: qsTranslate("settingsmanager", "remember changes per session")
                onCheckedChanged: set_seha.checkForChanges()
            }
            Flow {
                width: set_seha.contentWidth
                spacing: 10
                LMRadioButton {
                    id: reuse
                    objectName: "reuse"
                    ButtonGroup.group: grp_remember
                    text: qsTranslate("settingsmanager", "preserve across images:")
                    onCheckedChanged: set_seha.checkForChanges()
                }
                LMCheckBox {
                    id: reuse_zoom
                    objectName: "reuse_zoom"
                    enabled: reuse.checked
                    text: qsTranslate("settingsmanager", "Zoom")
                    onCheckedChanged: set_seha.checkForChanges()
                }
                LMCheckBox {
                    id: reuse_rotation
                    objectName: "reuse_rotation"
                    enabled: reuse.checked
                    text: qsTranslate("settingsmanager", "Rotation")
                    onCheckedChanged: set_seha.checkForChanges()
                }
                LMCheckBox {
                    id: reuse_mirror
                    objectName: "reuse_mirror"
                    enabled: reuse.checked
                    text: qsTranslate("settingsmanager", "Mirror")
                    onCheckedChanged: set_seha.checkForChanges()
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_remember"
            onResetToDefaults: {
                const d = LMCSettings.getDefaultForImageviewRememberZoomRotationMirror()
                remember.checked = d
                forget.checked = !d
                reuse_zoom.checked = LMCSettings.getDefaultForImageviewPreserveZoom()
                reuse_rotation.checked = LMCSettings.getDefaultForImageviewPreserveRotation()
                reuse_mirror.checked = LMCSettings.getDefaultForImageviewPreserveMirror()
                reuse.checked = reuse_zoom.checked || reuse_rotation.checked || reuse_mirror.checked
                set_seha.checkForChanges()
            }
        }
    ]
}
