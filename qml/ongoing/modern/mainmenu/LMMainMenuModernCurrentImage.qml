import QtQuick
import Lumento

// The main menu's section for the current image: zoom, rotation and mirror, each with
// its reset and the padlock that keeps it across images.
Column {
    id: view_top

    required property Item sections

    readonly property alias labelWidth: view_col.labelWidth

    spacing: 20

    component Entry: LMMainMenuModernEntry { sections: view_top.sections }

    component Icon: LMMainMenuIcon {
        scaleFactor: 1
        normalEntryHeight: view_top.sections.panel.normalEntryHeight
        active: view_top.sections.panel.anythingLoaded
    }

    // Its opacity alone says whether the setting is on: a set padlock in full, not
    // dimmed further as a row at rest is.
    component Padlock: Entry {
        property bool setting: false
        property Item reference: null
        img: "padlock.svg"
        smallestWidth: 10
        y: reference ? (reference.height - height) / 2 : 0
        contentOpacity: 1
        opacity: setting ? 1 : 0.1
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    LMMainMenuModernHeader {
        id: view_txt
        width: view_top.sections.width
        text: qsTranslate("MainMenu", "current image")
    }

    Column {
        id: view_col
        spacing: 5
        readonly property int labelWidth: Math.max(zoom_txt.labelWidth, rotate_txt.labelWidth, flip_txt.labelWidth)

        Row {
            spacing: 10
            LMMainMenuModernRowLabel {
                id: zoom_txt
                text: qsTranslate("MainMenu", "Zoom") + ":"
                cellWidth: view_col.labelWidth
                reference: zoomin_icn
            }
            Icon { id: zoomin_icn; objectName: "zoomin"; img: "zoomin.svg"; cmd: "__zoomIn" }
            Icon { img: "zoomout.svg"; cmd: "__zoomOut"; y: (zoomin_icn.height - height) / 2 }
            Entry {
                img: "actualsize.svg"; txt: "100%"; cmd: "__zoomActual"; smallestWidth: 10
                active: view_top.sections.panel.anythingLoaded
                y: (zoomin_icn.height - height) / 2
            }
            Entry {
                img: "reset.svg"; txt: qsTranslate("MainMenu", "reset"); cmd: "__zoomReset"; smallestWidth: 10
                active: view_top.sections.panel.anythingLoaded
                y: (zoomin_icn.height - height) / 2
            }
            Padlock {
                objectName: "lockzoom"
                setting: LMCSettings.imageviewPreserveZoom
                reference: zoomin_icn
                tooltip: qsTranslate("MainMenu", "Enable to preserve zoom levels across images")
                onClicked: LMCSettings.imageviewPreserveZoom = !LMCSettings.imageviewPreserveZoom
            }
        }
        Row {
            spacing: 10
            LMMainMenuModernRowLabel {
                id: rotate_txt
                text: qsTranslate("MainMenu", "Rotation")
                cellWidth: view_col.labelWidth
                reference: rotate_left
            }
            Icon { id: rotate_left; img: "rotateleft.svg"; cmd: "__rotateL" }
            Icon { img: "rotateright.svg"; cmd: "__rotateR"; y: (rotate_left.height - height) / 2 }
            Entry {
                img: "reset.svg"; txt: qsTranslate("MainMenu", "reset"); cmd: "__rotate0"; smallestWidth: 10
                active: view_top.sections.panel.anythingLoaded
                y: (rotate_left.height - height) / 2
            }
            Padlock {
                setting: LMCSettings.imageviewPreserveRotation
                reference: zoomin_icn
                tooltip: qsTranslate("MainMenu", "Enable to preserve rotation angle across images")
                onClicked: LMCSettings.imageviewPreserveRotation = !LMCSettings.imageviewPreserveRotation
            }
        }
        Row {
            spacing: 10
            LMMainMenuModernRowLabel {
                id: flip_txt
                text: qsTranslate("MainMenu", "Mirror")
                cellWidth: view_col.labelWidth
                reference: flip_ver
            }
            Icon { img: "leftrightarrow.svg"; cmd: "__flipH"; y: (flip_ver.height - height) / 2 }
            Icon { id: flip_ver; img: "updownarrow.svg"; cmd: "__flipV" }
            Entry {
                img: "reset.svg"; txt: qsTranslate("MainMenu", "reset"); cmd: "__flipReset"; smallestWidth: 10
                active: view_top.sections.panel.anythingLoaded
                y: (flip_ver.height - height) / 2
            }
            Padlock {
                setting: LMCSettings.imageviewPreserveMirror
                reference: zoomin_icn
                tooltip: qsTranslate("MainMenu", "Enable to preserve mirror across images")
                onClicked: LMCSettings.imageviewPreserveMirror = !LMCSettings.imageviewPreserveMirror
            }
        }
    }
}
