import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import Lumento

// "Background": what the modern window draws behind the image (a kind, an image with
// its placement, the overlay colour) and what a click on the empty background does.
// The integrated variant shows only the click section but writes everything back.
LMSetting {
    id: set_back

    // a seam for tests: the screenshot kind is not offered on Wayland
    property bool wayland: LMCScriptsConfig.isThisAWaylandSession()
    // the staged image as a file address, or empty
    property string previewSource: ""
    onPreviewSourceChanged: checkForChanges()
    property string setColor: ""
    onSetColorChanged: checkForChanges()

    // The file dialog, answering later through done; tests put their own answer here.
    property var chooseImageFile: function(done) {
        LMCScriptsFilesPaths.openFileFromDialog("Select", LMCScriptsFilesPaths.getHomeDir(), LMCImageHandler.getEnabledSuffixes(), done)
    }

    // every segment encoded, so "#", "?" and "%" stay part of the name
    function fileUrl(path) {
        if (path === "")
            return ""
        return "file://" + (path.startsWith("/") ? "" : "/") + path.split("/").map(encodeURIComponent).join("/")
    }

    function selectImage() {
        chooseImageFile(path => {
            if (path !== "")
                set_back.previewSource = set_back.fileUrl(path)
        })
    }

    function pickColor() {
        colordialog.color = swatch.color
        colordialog.open()
    }
    function colorAccepted(c) {
        setColor = LMCScriptsOther.convertRgbToHex([255 * c.r, 255 * c.g, 255 * c.b])
    }

    readonly property var kindButtons: [real_trans, fake_trans, solid_bg, fully_trans, image_bg]
    readonly property var placementButtons: [img_scale, img_scalecrop, img_stretch, img_center, img_tile]
    readonly property var clickButtons: [click_none, click_close, click_navigate, click_decoration]

    function _anyChanged(list) {
        return list.some(b => b.hasChanged())
    }
    function _saveDefaults(list) {
        for (const b of list)
            b.saveDefault()
    }

    function load() {
        settingsLoaded = false
        const shot = LMCSettings.interfaceBackgroundImageScreenshot && !wayland
        real_trans.loadAndSetDefault(!shot && !LMCSettings.interfaceBackgroundSolid && !LMCSettings.interfaceBackgroundImageUse
                                     && !LMCSettings.interfaceBackgroundFullyTransparent)
        fake_trans.loadAndSetDefault(shot)
        solid_bg.loadAndSetDefault(LMCSettings.interfaceBackgroundSolid)
        fully_trans.loadAndSetDefault(LMCSettings.interfaceBackgroundFullyTransparent)
        image_bg.loadAndSetDefault(LMCSettings.interfaceBackgroundImageUse)

        accentbg.loadAndSetDefault(!LMCSettings.interfaceBackgroundCustomOverlay)
        custombg.loadAndSetDefault(LMCSettings.interfaceBackgroundCustomOverlay)
        setColor = LMCSettings.interfaceBackgroundCustomOverlayColor

        previewSource = fileUrl(LMCSettings.interfaceBackgroundImagePath)
        img_scale.loadAndSetDefault(LMCSettings.interfaceBackgroundImageScale)
        img_scalecrop.loadAndSetDefault(LMCSettings.interfaceBackgroundImageScaleCrop)
        img_stretch.loadAndSetDefault(LMCSettings.interfaceBackgroundImageStretch)
        img_center.loadAndSetDefault(LMCSettings.interfaceBackgroundImageCenter)
        img_tile.loadAndSetDefault(LMCSettings.interfaceBackgroundImageTile)

        click_close.loadAndSetDefault(LMCSettings.interfaceCloseOnEmptyBackground)
        click_navigate.loadAndSetDefault(LMCSettings.interfaceNavigateOnEmptyBackground)
        click_decoration.loadAndSetDefault(LMCSettings.interfaceWindowDecorationOnEmptyBackground)
        click_none.loadAndSetDefault(!click_close.checked && !click_navigate.checked && !click_decoration.checked)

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
        LMCConstants.settingsManagerSettingChanged = _anyChanged(kindButtons)
                || accentbg.hasChanged() || custombg.hasChanged()
                || (custombg.checked && setColor !== LMCSettings.interfaceBackgroundCustomOverlayColor)
                || LMCScriptsFilesPaths.cleanPath(previewSource) !== LMCScriptsFilesPaths.cleanPath(LMCSettings.interfaceBackgroundImagePath)
                || _anyChanged(placementButtons)
                || _anyChanged(clickButtons)
    }

    function applyChanges() {
        LMCSettings.interfaceBackgroundImageScreenshot = fake_trans.checked
        LMCSettings.interfaceBackgroundImageUse = image_bg.checked
        LMCSettings.interfaceBackgroundSolid = solid_bg.checked
        LMCSettings.interfaceBackgroundFullyTransparent = fully_trans.checked
        _saveDefaults(kindButtons)

        LMCSettings.interfaceBackgroundCustomOverlay = custombg.checked
        if (custombg.checked)
            LMCSettings.interfaceBackgroundCustomOverlayColor = setColor
        accentbg.saveDefault()
        custombg.saveDefault()

        LMCSettings.interfaceBackgroundImagePath = LMCScriptsFilesPaths.cleanPath(previewSource)
        LMCSettings.interfaceBackgroundImageScale = img_scale.checked
        LMCSettings.interfaceBackgroundImageScaleCrop = img_scalecrop.checked
        LMCSettings.interfaceBackgroundImageStretch = img_stretch.checked
        LMCSettings.interfaceBackgroundImageCenter = img_center.checked
        LMCSettings.interfaceBackgroundImageTile = img_tile.checked
        _saveDefaults(placementButtons)

        LMCSettings.interfaceCloseOnEmptyBackground = click_close.checked
        LMCSettings.interfaceNavigateOnEmptyBackground = click_navigate.checked
        LMCSettings.interfaceWindowDecorationOnEmptyBackground = click_decoration.checked
        _saveDefaults(clickButtons)

        LMCConstants.settingsManagerSettingChanged = false
    }

    ButtonGroup { id: grp_kind; buttons: set_back.kindButtons }
    ButtonGroup { id: grp_place; buttons: set_back.placementButtons }
    ButtonGroup { id: grp_overlay; buttons: [accentbg, custombg] }
    ButtonGroup { id: grp_click; buttons: set_back.clickButtons }

    Platform.ColorDialog {
        id: colordialog
        modality: Qt.ApplicationModal
        onAccepted: set_back.colorAccepted(color)
    }

    content: [
        LMSettingSubtitle {
            visible: set_back.modernInterface
            title: qsTranslate("settingsmanager", "Background")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The background is the area in the back (no surprise there) behind any image that is currently being viewed. By default, Lumento is partially transparent with a dark overlay. This is only possible, though, whenever a compositor is available. On some platforms, Lumento can fake a transparent background with screenshots taken at startup. Another option is to show a background image (also with a dark overlay) in the background.")
        },

        Column {
            visible: set_back.modernInterface
            spacing: 5

            LMRadioButton {
                id: real_trans
                objectName: "real_trans"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "real transparency")
                onCheckedChanged: set_back.checkForChanges()
            }

            LMRadioButton {
                id: fake_trans
                objectName: "fake_trans"
                visible: !set_back.wayland
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "fake transparency")
                onCheckedChanged: set_back.checkForChanges()
            }

            Item {
                x: 20
                width: set_back.contentWidth - 20
                height: (fake_trans.checked && !set_back.wayland) ? faketxt.height : 0
                visible: height > 0
                clip: true
                Behavior on height {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
                LMText {
                    id: faketxt
                    width: parent.width
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    textFormat: Text.RichText
                    text: "<b>" + qsTranslate("settingsmanager", "This option requires a restart for the screenshots to be taken.") + "</b><br>"
                          + "<b>" + qsTranslate("settingsmanager", "Note:") + "</b> "
                          + qsTranslate("settingsmanager", "This results in screenshots of all your current screens to be taken when Lumento starts up. They will be stored as local files until Lumento is closed again.")
                }
            }

            LMRadioButton {
                id: solid_bg
                objectName: "solid_bg"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "solid background color")
                onCheckedChanged: set_back.checkForChanges()
            }

            LMRadioButton {
                id: fully_trans
                objectName: "fully_trans"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "fully transparent background")
                onCheckedChanged: set_back.checkForChanges()
            }

            Item {
                width: set_back.contentWidth
                height: fully_trans.checked ? warntxt.height + 20 : 0
                opacity: fully_trans.checked ? 1 : 0
                visible: height > 0
                clip: true
                Behavior on height {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 150 }
                }
                LMText {
                    id: warntxt
                    x: 25
                    y: 10
                    width: set_back.contentWidth - 50
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("settingsmanager", "Warning: This will make the background fully transparent. This is only recommended if there is a different way to mask the area behind the window.")
                }
            }

            LMRadioButton {
                id: image_bg
                objectName: "image_bg"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "custom background image")
                onCheckedChanged: set_back.checkForChanges()
            }

            Row {
                x: 25
                spacing: 10
                enabled: image_bg.checked
                height: image_bg.checked ? placecol.height : 0
                opacity: image_bg.checked ? 1 : 0
                visible: height > 0
                clip: true
                Behavior on height {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 150 }
                }

                Rectangle {
                    id: imagebox
                    objectName: "imagebox"
                    width: placecol.height * 1.2
                    height: placecol.height
                    color: palette.alternateBase
                    border.width: 1
                    border.color: LMCLook.baseBorder
                    Accessible.role: Accessible.Button
                    Accessible.name: imagemouse.text
                    Accessible.onPressAction: set_back.selectImage()

                    LMText {
                        anchors.centerIn: parent
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        text: qsTranslate("settingsmanager", "background image")
                    }
                    Image {
                        id: previewimage
                        objectName: "previewimage"
                        anchors.fill: parent
                        anchors.margins: 1
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        source: set_back.previewSource
                    }
                    LMMouseArea {
                        id: imagemouse
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        text: qsTranslate("settingsmanager", "Click to select an image")
                        onClicked: set_back.selectImage()
                    }
                    Image {
                        x: parent.width - width - 2
                        y: 2
                        width: 24
                        height: 24
                        sourceSize: Qt.size(width, height)
                        source: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: set_back.previewSource = ""
                        }
                    }
                }

                Column {
                    id: placecol
                    spacing: 15
                    LMRadioButton {
                        id: img_scale
                        objectName: "img_scale"
                        text: qsTranslate("settingsmanager", "scale to fit")
                        onCheckedChanged: set_back.checkForChanges()
                    }
                    LMRadioButton {
                        id: img_scalecrop
                        objectName: "img_scalecrop"
                        text: qsTranslate("settingsmanager", "scale and crop to fit")
                        onCheckedChanged: set_back.checkForChanges()
                    }
                    LMRadioButton {
                        id: img_stretch
                        objectName: "img_stretch"
                        text: qsTranslate("settingsmanager", "stretch to fit")
                        onCheckedChanged: set_back.checkForChanges()
                    }
                    LMRadioButton {
                        id: img_center
                        objectName: "img_center"
                        text: qsTranslate("settingsmanager", "center image")
                        onCheckedChanged: set_back.checkForChanges()
                    }
                    LMRadioButton {
                        id: img_tile
                        objectName: "img_tile"
                        text: qsTranslate("settingsmanager", "tile image")
                        onCheckedChanged: set_back.checkForChanges()
                    }
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_background"
            visible: set_back.modernInterface
            onResetToDefaults: {
                real_trans.checked = !LMCSettings.getDefaultForInterfaceBackgroundImageScreenshot() && !LMCSettings.getDefaultForInterfaceBackgroundSolid()
                        && !LMCSettings.getDefaultForInterfaceBackgroundImageUse() && !LMCSettings.getDefaultForInterfaceBackgroundFullyTransparent()
                fake_trans.checked = LMCSettings.getDefaultForInterfaceBackgroundImageScreenshot() && !set_back.wayland
                solid_bg.checked = LMCSettings.getDefaultForInterfaceBackgroundSolid()
                fully_trans.checked = LMCSettings.getDefaultForInterfaceBackgroundFullyTransparent()
                image_bg.checked = LMCSettings.getDefaultForInterfaceBackgroundImageUse()
                set_back.previewSource = set_back.fileUrl(LMCSettings.getDefaultForInterfaceBackgroundImagePath())
                img_scale.checked = LMCSettings.getDefaultForInterfaceBackgroundImageScale()
                img_scalecrop.checked = LMCSettings.getDefaultForInterfaceBackgroundImageScaleCrop()
                img_stretch.checked = LMCSettings.getDefaultForInterfaceBackgroundImageStretch()
                img_center.checked = LMCSettings.getDefaultForInterfaceBackgroundImageCenter()
                img_tile.checked = LMCSettings.getDefaultForInterfaceBackgroundImageTile()
                set_back.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: set_back.modernInterface
            title: qsTranslate("settingsmanager", "Background accent")
        },

        Column {
            visible: set_back.modernInterface
            spacing: 5
            LMRadioButton {
                id: accentbg
                objectName: "accentbg"
                text: qsTranslate("settingsmanager", "use accent color for background")
                onCheckedChanged: set_back.checkForChanges()
            }
            LMRadioButton {
                id: custombg
                objectName: "custombg"
                text: qsTranslate("settingsmanager", "use custom color for background")
                onCheckedChanged: set_back.checkForChanges()
            }
            Rectangle {
                id: swatch
                objectName: "overlayswatch"
                x: 25
                width: 200
                height: custombg.checked ? 50 : 0
                opacity: custombg.checked ? 1 : 0
                visible: height > 0
                clip: true
                color: set_back.setColor !== "" ? set_back.setColor : palette.base
                border.width: 1
                border.color: LMCLook.baseBorder
                Behavior on height {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 150 }
                }
                Accessible.role: Accessible.Button
                Accessible.name: swatchmouse.text
                Accessible.onPressAction: set_back.pickColor()
                LMMouseArea {
                    id: swatchmouse
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    text: qsTranslate("settingsmanager", "Click to change color")
                    onClicked: set_back.pickColor()
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_accent"
            visible: set_back.modernInterface
            onResetToDefaults: {
                accentbg.checked = !LMCSettings.getDefaultForInterfaceBackgroundCustomOverlay()
                custombg.checked = LMCSettings.getDefaultForInterfaceBackgroundCustomOverlay()
                set_back.setColor = LMCSettings.getDefaultForInterfaceBackgroundCustomOverlayColor()
                set_back.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Click on empty background")
            showLineAbove: set_back.modernInterface
            helptext: qsTranslate("settingsmanager", "The empty background area is the part of the background that is not covered by any image. A click on that area can trigger certain actions, some depending on where exactly the click occured")
        },

        Column {
            spacing: 5
            LMRadioButton {
                id: click_none
                objectName: "click_none"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "no action")
                onCheckedChanged: set_back.checkForChanges()
            }
            LMRadioButton {
                id: click_close
                objectName: "click_close"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "close window")
                onCheckedChanged: set_back.checkForChanges()
            }
            LMRadioButton {
                id: click_navigate
                objectName: "click_navigate"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "navigate between images")
                onCheckedChanged: set_back.checkForChanges()
            }
            LMRadioButton {
                id: click_decoration
                objectName: "click_decoration"
                enforceMaxWidth: set_back.contentWidth
                text: qsTranslate("settingsmanager", "toggle window decoration")
                onCheckedChanged: set_back.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_click"
            onResetToDefaults: {
                click_close.checked = LMCSettings.getDefaultForInterfaceCloseOnEmptyBackground()
                click_navigate.checked = LMCSettings.getDefaultForInterfaceNavigateOnEmptyBackground()
                click_decoration.checked = LMCSettings.getDefaultForInterfaceWindowDecorationOnEmptyBackground()
                click_none.checked = !click_close.checked && !click_navigate.checked && !click_decoration.checked
                set_back.checkForChanges()
            }
        }
    ]
}
