import QtQuick
import Lumento

// "Map explorer": the one tile server whose tiles the explorer's map draws, and the
// attribution it shows for them.
LMSetting {
    id: set_maps

    property string loadedServer: ""
    property string loadedAttribution: ""

    // the test the map makes before it asks a server: http or https with a host, and
    // the three place holders
    function usable(address) {
        return /^https?:\/\/[^\/?#\s]+/i.test(address) && address.indexOf("%z") !== -1
               && address.indexOf("%x") !== -1 && address.indexOf("%y") !== -1
    }

    function load() {
        settingsLoaded = false
        loadedServer = LMCSettings.mapviewTileServer
        loadedAttribution = LMCSettings.mapviewTileAttribution
        server.text = loadedServer
        attribution.text = loadedAttribution
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        const address = server.text.trim()
        if (address !== loadedServer)
            LMCSettings.mapviewTileServer = address
        if (attribution.text !== loadedAttribution)
            LMCSettings.mapviewTileAttribution = attribution.text
        loadedServer = address
        loadedAttribution = attribution.text
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = server.text.trim() !== loadedServer || attribution.text !== loadedAttribution
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Map tiles")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The map explorer draws the tiles of one tile server. Its address begins with http:// or https:// and holds %z, %x and %y, which stand for the zoom level and the column and row of a tile, for example https://tile.openstreetmap.org/%z/%x/%y.png. Tiles are kept on disk and drawn from there when the server cannot be reached.")
        },
        LMText {
            text: qsTranslate("settingsmanager", "Tile server address:")
        },
        LMLineEdit {
            id: server
            objectName: "tileserver"
            width: Math.min(set_maps.contentWidth, 700)
            warning: text.trim() !== "" && !set_maps.usable(text.trim())
            placeholderText: "https://tile.openstreetmap.org/%z/%x/%y.png"
            onTextChanged: set_maps.checkForChanges()
        },
        LMText {
            visible: server.warning
            width: server.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTranslate("settingsmanager", "The map cannot use this address: it needs http:// or https://, a host, and %z, %x and %y.")
        },
        LMText {
            text: qsTranslate("settingsmanager", "Attribution shown on the map:")
        },
        LMLineEdit {
            id: attribution
            objectName: "tileattribution"
            width: Math.min(set_maps.contentWidth, 700)
            onTextChanged: set_maps.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                server.text = LMCSettings.getDefaultForMapviewTileServer()
                attribution.text = LMCSettings.getDefaultForMapviewTileAttribution()
                set_maps.checkForChanges()
            }
        }
    ]
}
