import QtQuick
import QtTest
import Lumento

// What a start logs while the window builds its stages.
Item {
    id: root
    width: 200
    height: 200

    Component { id: windowComp; LMMainWindow {} }

    TestCase {
        name: "StartupWarnings"
        when: windowShown

        function cleanup() {
            LMCConstants.startupFilePath = ""
            LMCSettings.generalInterfaceVariant = "modern"
        }

        // no loader below item still building in the background
        function settled(item) {
            if (item instanceof Loader && item.active && item.status === Loader.Loading)
                return false
            for (let i = 0; i < item.children.length; ++i)
                if (!settled(item.children[i]))
                    return false
            return true
        }

        function masterItemOf(w) {
            const kids = w.contentItem.children
            let content = null
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].objectName === "contentArea")
                    content = kids[i]
            if (content === null)
                return null
            const parts = content.children
            for (let i = 0; i < parts.length; ++i)
                if (parts[i].isIntegrated !== undefined && parts[i].active !== undefined)
                    return parts[i]
            return null
        }

        function test_noItemOutsideTheScene_data() {
            return [ { tag: "modern", variant: "modern" }, { tag: "integrated", variant: "integrated" } ]
        }

        // Items made without a place in the scene are each announced by a warning.
        function test_noItemOutsideTheScene(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            LMCConstants.startupFilePath = testImage
            warnings.watch("not placed in the graphics scene")
            const w = createTemporaryObject(windowComp, root)
            verify(w !== null)
            tryVerify(() => masterItemOf(w) !== null && masterItemOf(w).item !== null
                      && masterItemOf(w).item.finishSetupCalled === 2, 10000)
            tryVerify(() => settled(w.contentItem), 10000)
            // the last stage's timers may start more
            wait(500)
            tryVerify(() => settled(w.contentItem), 10000)
            compare(warnings.count(), 0)
        }
    }
}
