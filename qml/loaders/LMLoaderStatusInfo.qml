import QtQuick
import Lumento

// The status info of the modern interface, built in the background.
Loader {
    active: LMCSettings.generalInterfaceVariant === "modern"
    asynchronous: true
    sourceComponent: Component { LMStatusInfoModern {} }
}
