import QtQuick
import QtQuick.Controls
import Lumento
import "../ongoing/modern/LMMetaDataMaps.js" as Maps

// The submenu that picks the web map a GPS position opens: one radio entry per
// service, its text the value it stores.
LMMenu {
    id: mapsMenu

    readonly property alias group: grp2

    ButtonGroup { id: grp2 }

    Component {
        id: mapItem
        LMMenuItem {
            property string service: ""
            checkable: true
            checkableLikeRadioButton: true
            ButtonGroup.group: grp2
            checked: LMCSettings.metadataGpsMap === service
            onCheckedChanged: {
                if (service === "")
                    return
                if (checked && LMCSettings.metadataGpsMap !== service)
                    LMCSettings.metadataGpsMap = service
                checked = Qt.binding(() => LMCSettings.metadataGpsMap === service)
            }
        }
    }

    Component.onCompleted: {
        for (const m of Maps.services)
            mapsMenu.addItem(mapItem.createObject(mapsMenu.contentItem, { service: m, text: m }))
    }
}
