import QtQuick
import Lumento
import ExtensionSettings

// Where uploads go: the upload service, the endpoint that hands out a client id, and
// a client id of the user's own (empty: the endpoint is asked). Each edit is stored
// as it is typed; an address that does not begin with https:// is marked and refused
// by the upload.
LMTemplateExtensionSettings {
    id: sendora_settings

    contentHeight: fields.height

    ExtensionSettings {
        id: stored
        extensionId: sendora_settings.extensionId
    }

    Column {
        id: fields
        width: sendora_settings.width
        spacing: 10

        Repeater {
            model: [
                { key: "ServiceAddress", address: true, label: qsTranslate("sendora", "Address of the upload service") },
                { key: "AccessAddress", address: true, label: qsTranslate("sendora", "Address that hands out the client id") },
                { key: "ClientId", address: false, label: qsTranslate("sendora", "Client id (empty: asked of the address above)") }
            ]

            Column {
                required property var modelData
                width: fields.width
                spacing: 5

                LMText {
                    text: modelData.label
                }
                LMLineEdit {
                    objectName: modelData.key
                    width: parent.width
                    text: stored.status === stored.Ready ? (stored[modelData.key] ?? "") : ""
                    warning: modelData.address && !text.startsWith("https://")
                    onTextChanged: {
                        if (stored.status === stored.Ready && stored[modelData.key] !== text)
                            stored[modelData.key] = text
                    }
                }
            }
        }
    }
}
