import QtQuick
import Lumento

// The submenu that switches the metadata rows on and off, one checkable entry per
// row, each bound to its setting; a click keeps the menu open.
LMMenu {
    id: labelsMenu

    readonly property var labels: [
        ["Dimensions", qsTranslate("settingsmanager", "dimensions")],
        ["ImageNumber", qsTranslate("settingsmanager", "image #/#")],
        ["FileSize", qsTranslate("settingsmanager", "file size")],
        ["FileType", qsTranslate("settingsmanager", "file type")],
        ["Make", qsTranslate("settingsmanager", "make")],
        ["Model", qsTranslate("settingsmanager", "model")],
        ["Software", qsTranslate("settingsmanager", "software")],
        ["Time", qsTranslate("settingsmanager", "time photo was taken")],
        ["ExposureTime", qsTranslate("settingsmanager", "exposure time")],
        ["Flash", qsTranslate("settingsmanager", "flash")],
        ["Iso", "ISO"],
        ["SceneType", qsTranslate("settingsmanager", "scene type")],
        ["FLength", qsTranslate("settingsmanager", "focal length")],
        ["FNumber", qsTranslate("settingsmanager", "f-number")],
        ["LightSource", qsTranslate("settingsmanager", "light source")],
        ["Keywords", qsTranslate("settingsmanager", "keywords")],
        ["Location", qsTranslate("settingsmanager", "location")],
        ["Copyright", qsTranslate("settingsmanager", "copyright")],
        ["Gps", qsTranslate("settingsmanager", "GPS position")]
    ]

    Component {
        id: labelItem
        LMMenuItem {
            property string key: ""
            checkable: true
            checked: LMCSettings["metadata" + key]
            onCheckedChanged: {
                if (key === "")
                    return
                if (checked !== LMCSettings["metadata" + key])
                    LMCSettings["metadata" + key] = checked
                checked = Qt.binding(() => LMCSettings["metadata" + key])
            }
        }
    }

    // added in order once: an instantiator hands its objects over out of order;
    // made inside the list that shows them, as a menu itself is no item
    Component.onCompleted: {
        for (const l of labelsMenu.labels)
            labelsMenu.addItem(labelItem.createObject(labelsMenu.contentItem, { key: l[0], text: l[1] }))
    }
}
