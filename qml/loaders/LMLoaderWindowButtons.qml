import QtQuick
import Lumento

// The window buttons in the top right corner.
Loader {
    asynchronous: true
    active: LMCSettings.generalInterfaceVariant === "modern"
    sourceComponent: Component { LMWindowButtonsModern {} }
}
