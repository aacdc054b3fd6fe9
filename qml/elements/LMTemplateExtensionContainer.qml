import QtQuick
import Lumento
import ExtensionSettings

// One per enabled extension: owns its settings map and keeps at most one of the four
// frames alive, chosen from the manifest, the interface variant and "ExtPopout".
Item {
    id: extension_container

    property string extensionId: ""
    property string nameId: ""

    // the manifest's answers, asked once
    property bool floating: LMCExtensionsHandler.getExtensionFloating(extensionId)
    property bool integratedAllow: LMCExtensionsHandler.getExtensionIntegratedAllow(extensionId)
    property bool popoutAllow: LMCExtensionsHandler.getExtensionPopoutAllow(extensionId)

    ExtensionSettings {
        id: extsettings
        extensionId: extension_container.extensionId
    }

    // A write by name. Left untyped on purpose: compiled ahead of time (Qt 6.4),
    // such a store on a singleton is silently dropped.
    function _write(target, name, value) {
        target[name] = value
    }

    // A frame that goes is told first: it is destroyed later, and must not answer
    // broadcasts meanwhile.
    function _switch(ldr, on) {
        if (ldr.active === on)
            return
        if (!on && ldr.item)
            ldr.item._retired = true
        ldr.active = on
    }

    function setActive() {
        let popout = !!extsettings["ExtPopout"]
        const f = floating
        const i = integratedAllow
        const p = popoutAllow
        const integrated = LMCSettings.generalInterfaceVariant === "integrated"

        // the write runs this once more, nested, to the same result
        if ((!f && integrated) || (p && !i && !f)) {
            popout = true
            _write(extsettings, "ExtPopout", true)
        }

        // in this order: going into the window, the element goes first; coming back
        // from it, the element is there before the window goes
        if (f) {
            _switch(ldr_fullscreen, false)
            _switch(ldr_fullscreen_popout, false)
            _switch(ldr_floating, (!popout || !p) && i)
            _switch(ldr_floating_popout, popout && p)
        } else {
            _switch(ldr_floating, false)
            _switch(ldr_floating_popout, false)
            _switch(ldr_fullscreen, (!popout || !p) && i)
            _switch(ldr_fullscreen_popout, popout && p)
        }
    }

    Component.onCompleted: {
        if (extsettings["ExtPopout"] !== undefined)
            setActive()
        else
            loadWhenReady.restart()
    }

    Timer {
        id: loadWhenReady
        interval: 100
        repeat: false
        onTriggered: {
            if (extsettings["ExtPopout"] !== undefined)
                extension_container.setActive()
            else
                restart()
        }
    }

    Connections {
        target: extsettings
        function onValueChanged(key, value) {
            if (key === "ExtPopout")
                extension_container.setActive()
        }
    }

    Loader {
        id: ldr_floating
        objectName: "ldr_floating"
        active: false
        asynchronous: false
        sourceComponent: LMTemplateExtensionFloating {
            extensionId: extension_container.extensionId
            nameId: extension_container.nameId
            settings: extsettings
        }
    }

    Loader {
        id: ldr_fullscreen
        objectName: "ldr_fullscreen"
        active: false
        asynchronous: false
        sourceComponent: LMTemplateExtensionModal {
            extensionId: extension_container.extensionId
            nameId: extension_container.nameId
            settings: extsettings
        }
    }

    Loader {
        id: ldr_floating_popout
        objectName: "ldr_floating_popout"
        active: false
        asynchronous: false
        sourceComponent: LMTemplateExtensionFloatingPopout {
            extensionId: extension_container.extensionId
            nameId: extension_container.nameId
            settings: extsettings
        }
    }

    Loader {
        id: ldr_fullscreen_popout
        objectName: "ldr_fullscreen_popout"
        active: false
        asynchronous: false
        sourceComponent: LMTemplateExtensionModalPopout {
            extensionId: extension_container.extensionId
            nameId: extension_container.nameId
            settings: extsettings
        }
    }
}
