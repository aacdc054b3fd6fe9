import QtQuick
import QtTest
import Lumento

// Parts of the window that the first image does not need: made once the staged
// loading has begun, and from then on as before.
Item {
    id: root
    width: 400
    height: 300

    Component { id: hubComp; LMLoader {} }

    TestCase {
        name: "LaterParts"
        when: windowShown

        function init() {
            LMGlobalItems.firstStageBegun = false
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function cleanup() {
            LMGlobalItems.firstStageBegun = false
        }

        // the hub's status info, window buttons and the buttons above pop-ups
        function test_hubPartsWaitForFirstStage() {
            const hub = createTemporaryObject(hubComp, root)
            const names = ["LMStatusInfoModern.qml", "LMWindowButtonsModern.qml"]
            const parts = []
            for (let i = 0; i < hub.children.length; ++i) {
                const c = hub.children[i]
                if (c.source !== undefined && names.some(n => String(c.source).endsWith(n)))
                    parts.push(c)
            }
            compare(parts.length, 3)
            wait(50)
            for (const p of parts) {
                verify(!p.active)
                compare(p.item, null)
            }
            LMGlobalItems.firstStageBegun = true
            for (const p of parts)
                verify(p.active)
            tryVerify(() => parts.every(p => p.item !== null), 5000)
        }
    }
}
