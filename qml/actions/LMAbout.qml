import QtQuick
import Lumento

// "About Lumento": logo, version (which opens the configuration overview), licence,
// web site and contact. Escape closes the overview first and the pop-up second; the
// Close button is the frame's, in the window and in a window of its own alike.
LMTemplate {
    id: about_top

    elementId: "About"
    title: qsTranslate("about", "About Lumento")

    implicitWidth: 640
    implicitHeight: 640

    readonly property string websiteUrl: "https://lumento.org"
    // the addresses the start-up wizard uses
    readonly property string licenseUrl: "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html#SEC1"
    readonly property string contactAddress: "contact@lumento.org"

    // the configuration window, once the version was clicked
    property LMAboutConfig configWindow: null
    property bool configShown: false
    signal showConfig()
    signal hideConfig()

    property alias versionButton: versionbutton

    function showing() {
        LMCConstants.modalAboutOpen = true
        return true
    }

    function hiding() {
        LMCConstants.modalAboutOpen = false
        return true
    }

    function button1Action() { hide() }

    function openConfig() {
        // shown at once, not on the window's own deferred schedule
        if (configWindow === null)
            configWindow = configComp.createObject(about_top)
        showConfig()
    }

    Component {
        id: configComp
        LMAboutConfig {
            id: cfg
            onHidden: about_top.configShown = false
            Connections {
                target: about_top
                function onShowConfig() {
                    cfg.show()
                    about_top.configShown = true
                }
                function onHideConfig() {
                    cfg.hide()
                    about_top.configShown = false
                }
            }
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (!LMCConstants.modalAboutOpen)
                return
            if (what === "forceCloseEverything") {
                if (about_top.configShown)
                    about_top.hideConfig()
            } else if (what === "keyEvent" && param[0] === Qt.Key_Escape) {
                if (about_top.configShown)
                    about_top.hideConfig()
                else
                    about_top.hide()
            }
        }
    }

    // Buttons announce their tool tips to the main window's display: in a window of
    // its own the pop-up shows them itself.
    Loader {
        active: LMGlobalItems.toplevelItem === null
                || about_top.Window.window !== LMGlobalItems.toplevelItem.Window.window
        sourceComponent: Component { LMToolTipDisplay {} }
    }

    content: [
        Flickable {
            id: flick
            width: about_top.width
            height: Math.min(about_top.availableHeight, col.height)
            y: (about_top.availableHeight - height) / 2
            contentHeight: col.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: col
                width: about_top.width
                spacing: 5

                Image {
                    x: (parent.width - width) / 2
                    width: 300
                    height: 300
                    sourceSize: Qt.size(300, 300)
                    fillMode: Image.PreserveAspectFit
                    source: "image://svg/:/other/logo_full.svg"
                }

                // the version starts 10 px above the logo's lower edge
                Item {
                    width: 1
                    height: -20
                }

                LMButton {
                    id: versionbutton
                    x: (parent.width - width) / 2
                    flat: true
                    sizeToText: true
                    fontWeight: LMCLook.fontWeightBold
                    text: "Lumento v" + LMCScriptsConfig.getVersion()
                    tooltip: qsTranslate("about", "Show configuration overview")
                    onClicked: about_top.openConfig()
                }

                LMAboutLink {
                    x: (parent.width - width) / 2
                    label: qsTranslate("about", "License:")
                    value: "GPLv2"
                    tooltip: qsTranslate("about", "Open license in browser")
                    onActivated: Qt.openUrlExternally(about_top.licenseUrl)
                }

                Item {
                    width: 1
                    height: 1
                }

                LMAboutLink {
                    x: (parent.width - width) / 2
                    label: qsTranslate("about", "Website:")
                    value: about_top.websiteUrl
                    tooltip: qsTranslate("about", "Open website in browser")
                    onActivated: Qt.openUrlExternally(about_top.websiteUrl)
                }

                LMAboutLink {
                    x: (parent.width - width) / 2
                    label: qsTranslate("about", "Contact:")
                    value: about_top.contactAddress
                    tooltip: qsTranslate("about", "Send an email")
                    onActivated: Qt.openUrlExternally("mailto:" + about_top.contactAddress)
                }
            }
        }
    ]
}
