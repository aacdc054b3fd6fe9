import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "Mirror"
    when: windowShown
    // the items follow the visibility of their slot
    visible: true
    width: 800
    height: 600

    Component {
        id: hostComponent
        ImageSlotHost {}
    }

    function init() {
        LMCSettings.imageviewRescalingWhichImages = 2
        LMCSettings.generalDisableAllAnimations = false
        LMCSettings.imageviewMirrorAnimate = true
    }

    function makeHost(type, path) {
        const host = createTemporaryObject(hostComponent, test, { itemType: type, imageSource: path })
        tryVerify(() => host.item !== null)
        tryCompare(host.item, "status", Image.Ready)
        return host
    }

    function kinds() {
        return [
            { tag: "still image", type: "LMImageNormal", path: fixtures.still, vertical: -180 },
            { tag: "animated image", type: "LMImageAnimated", path: fixtures.animated, vertical: 180 },
            { tag: "vector image", type: "LMSVG", path: fixtures.vector, vertical: -180 },
        ]
    }

    function test_commands_data() { return kinds() }
    function test_commands(data) {
        const host = makeHost(data.type, data.path)
        const item = host.item
        LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
        verify(item.imageMirrorH)
        verify(host.imageMirrorH)
        verify(!host.imageMirrorV)
        LMCScriptsShortcuts.sendShortcutMirrorVertical()
        verify(host.imageMirrorV)
        // the turns animate to their angles about the centre
        compare(item.transform[0].origin.x, item.width / 2)
        tryCompare(item.transform[0], "angle", 180)
        tryCompare(item.transform[1], "angle", data.vertical)
        LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
        verify(!host.imageMirrorH)
        LMCScriptsShortcuts.sendShortcutMirrorReset()
        verify(!host.imageMirrorH)
        verify(!host.imageMirrorV)
        tryCompare(item.transform[1], "angle", 0)
    }

    function test_hiddenItemKeepsItsFlags_data() { return kinds() }
    function test_hiddenItemKeepsItsFlags(data) {
        const host = makeHost(data.type, data.path)
        const item = host.item
        host.visible = false
        LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
        LMCScriptsShortcuts.sendShortcutMirrorVertical()
        verify(!item.imageMirrorH)
        verify(!item.imageMirrorV)
        // restored flags apply all the same
        item.setMirrorHV(true, true)
        verify(host.imageMirrorH)
        verify(host.imageMirrorV)
    }

    function test_withoutAnimationsAtOnce() {
        LMCSettings.generalDisableAllAnimations = true
        const host = makeHost("LMImageNormal", fixtures.still)
        LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
        compare(host.item.transform[0].angle, 180)
    }

    function test_sharpCopyStaysAwayWhileTurning() {
        LMCSettings.imageviewRescalingWhichImages = 0
        // shown at half size, so the copy has something to add
        const host = makeHost("LMImageNormal", fixtures.still)
        host.imageScale = 0.5
        const loader = findChild(host.item, "scaledloader")
        tryVerify(() => loader.item !== null)
        LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
        verify(!loader.active)
        tryVerify(() => loader.active)
    }
}
