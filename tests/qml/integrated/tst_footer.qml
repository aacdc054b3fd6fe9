import QtQuick
import QtQuick.Controls
import QtTest
import Lumento
import "../../../qml/other/integrated/LMFooterIntegrated.js" as LMFI

Item {
    id: root
    width: 1200
    height: 600

    Component { id: footerComp; LMFooterIntegrated { width: 1200 } }

    SignalSpy { id: settingsSpy; target: LMCNotify; signalName: "openSettingsManagerAt" }
    SignalSpy { id: showSpy; target: LMCNotify; signalName: "loaderShow" }

    function state(over) {
        const s = {
            index: 2, count: 17, file: "/p/IMG_0042.jpg",
            filename: (f) => f.slice(f.lastIndexOf("/") + 1), filesize: (f) => "2.5 MB",
            resolution: Qt.size(4000, 3000), scale: 1, dpr: 1, sphere: false, rotation: 0,
            rating: 0, profile: (f) => "sRGB"
        }
        for (const k in over)
            s[k] = over[k]
        return s
    }

    TestCase {
        name: "FooterTexts"

        function test_elements_data() {
            return [
                { tag: "default list", keys: ["counter", "filename", "zoom", "rotation"], s: {},
                  out: ["3 / 17", "IMG_0042.jpg", "100%", "0°"] },
                { tag: "rotation -450", keys: ["rotation"], s: { rotation: -450 }, out: ["270°"] },
                { tag: "rotation 720", keys: ["rotation"], s: { rotation: 720 }, out: ["0°"] },
                { tag: "rotation rounded first", keys: ["rotation"], s: { rotation: 89.6 }, out: ["90°"] },
                { tag: "zoom 0.333", keys: ["zoom"], s: { scale: 0.333 }, out: ["33%"] },
                { tag: "zoom at ratio 1.5", keys: ["zoom"], s: { scale: 0.5, dpr: 1.5 }, out: ["75%"] },
                { tag: "zoom on a sphere ignores the ratio", keys: ["zoom"], s: { scale: 0.5, dpr: 1.5, sphere: true }, out: ["50%"] },
                { tag: "rating", keys: ["rating"], s: { rating: 3 }, out: ["★★★☆☆"] },
                { tag: "path and resolution", keys: ["filepathname", "resolution", "filesize"], s: {},
                  out: ["/p/IMG_0042.jpg", "4000 x 3000", "2.5 MB"] },
                { tag: "profile", keys: ["colorprofile"], s: {}, out: ["sRGB"] },
                { tag: "an unknown key adds nothing", keys: ["counter", "bogus", "filename"], s: {},
                  out: ["3 / 17", "IMG_0042.jpg"] },
                { tag: "a name like markup stays a text", keys: ["filename"], s: { file: "/p/<b>x<img src=x>.jpg" },
                  out: ["<b>x<img src=x>.jpg"] },
            ]
        }
        function test_elements(data) {
            const r = LMFI.elements(data.keys, root.state(data.s))
            compare(r.texts, data.out)
        }

        function test_missingProfileIsDimmed() {
            const r = LMFI.elements(["counter", "colorprofile"], root.state({ profile: (f) => null }))
            compare(r.texts, ["3 / 17", "---"])
            compare(r.dimmed, [false, true])
        }

        function test_specialAction_data() {
            const none = { faceTagging: false, isSphere: false, sphereAutoLoad: true, slideshow: false,
                           viewerMode: false, isArchive: false, isDocument: false, insideTotal: 0 }
            const w = (o) => Object.assign({}, none, o)
            return [
                { tag: "nothing", s: none, out: "" },
                { tag: "face tagging wins over all", s: w({ faceTagging: true, isSphere: true, sphereAutoLoad: false, isDocument: true, insideTotal: 3 }), out: "facetagging" },
                { tag: "sphere shown by itself", s: w({ isSphere: true }), out: "" },
                { tag: "sphere without auto load", s: w({ isSphere: true, sphereAutoLoad: false }), out: "photosphere" },
                { tag: "sphere in a slideshow", s: w({ isSphere: true, sphereAutoLoad: false, slideshow: true }), out: "" },
                { tag: "document of one page", s: w({ isDocument: true, insideTotal: 1 }), out: "" },
                { tag: "document of two pages", s: w({ isDocument: true, insideTotal: 2 }), out: "viewermode" },
                { tag: "archive", s: w({ isArchive: true, insideTotal: 5 }), out: "viewermode" },
                { tag: "in viewer mode", s: w({ viewerMode: true }), out: "viewermode" },
            ]
        }
        function test_specialAction(data) {
            compare(LMFI.specialAction(data.s), data.out)
        }
    }

    TestCase {
        name: "FooterIntegrated"
        when: windowShown

        function init() {
            LMCSettings.generalInterfaceVariant = "integrated"
            LMCSettings.interfaceStatusInfoShow = true
            LMCSettings.interfaceStatusInfoList = ["counter", "filename", "zoom", "rotation"]
            LMCConstants.currentImageScale = 1
            LMCConstants.devicePixelRatio = 1
            LMCConstants.currentImageRotation = 0
            LMCConstants.faceTaggingMode = false
            LMCConstants.modalFileDialogOpen = false
            LMCConstants.currentStarRating = 0
            LMCFileFolderModel.fileInFolderMainView = ""
            tryVerify(() => LMCFileFolderModel.countMainView === 0, 5000)
            settingsSpy.clear()
            showSpy.clear()
        }
        function cleanup() {
            LMCFileFolderModel.fileInFolderMainView = ""
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function loadFile() {
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCFileFolderModel.countMainView > 0 && LMCFileFolderModel.currentFileNoDelay !== "", 5000)
        }

        function test_hintsWithoutFiles() {
            const f = createTemporaryObject(footerComp, root)
            compare(f.elements, [])
            const click = f.elementRow.parent.children[0]
            verify(click.visible)
            compare(click.text, "Click anywhere to open a file")
            LMCConstants.modalFileDialogOpen = true
            verify(!click.visible)
            verify(f.elementRow.parent.children[1].visible)
        }

        function test_buildsAndFollows() {
            const f = createTemporaryObject(footerComp, root)
            loadFile()
            f.craftString()
            compare(f.elements, ["1 / 1", "a.jpg", "100%", "0°"])
            LMCConstants.currentImageRotation = -90
            compare(f.elements[3], "270°")
            // a new list shows at once
            LMCSettings.interfaceStatusInfoList = ["filename", "colorprofile"]
            compare(f.elements, ["a.jpg", "---"])
            compare(f.elementsDimmed, [false, true])
        }

        function test_nanRetries() {
            const f = createTemporaryObject(footerComp, root)
            loadFile()
            f.craftString()
            const before = f.elements
            LMCConstants.currentImageScale = NaN
            verify(f.retryTimer.running)
            compare(f.elements, before)
            LMCConstants.currentImageRotation = 90
            compare(f.elements, before)
            LMCConstants.currentImageScale = 0.5
            tryCompare(f, "elements", ["1 / 1", "a.jpg", "50%", "90°"], 1000)
        }

        function test_offAndModernKeepElements() {
            const f = createTemporaryObject(footerComp, root)
            loadFile()
            f.craftString()
            LMCSettings.interfaceStatusInfoShow = false
            LMCConstants.currentImageRotation = 180
            compare(f.elements[3], "0°")
            LMCSettings.interfaceStatusInfoShow = true
            compare(f.elements[3], "180°")
            LMCSettings.generalInterfaceVariant = "modern"
            LMCConstants.currentImageRotation = 90
            compare(f.elements[3], "180°")
        }

        function test_ratingWaitsForTheTimer() {
            const f = createTemporaryObject(footerComp, root)
            LMCSettings.interfaceStatusInfoList = ["rating"]
            loadFile()
            LMCConstants.currentStarRating = 3
            f.craftString()
            compare(f.elements, ["☆☆☆☆☆"])
            tryCompare(f, "elements", ["★★★☆☆"], 1500)
            // -1 while a new rating is read keeps the stars
            LMCConstants.currentStarRating = -1
            wait(700)
            compare(f.elements, ["★★★☆☆"])
        }

        function test_specialActionLabels() {
            const f = createTemporaryObject(footerComp, root)
            verify(!f.specialAction.visible)
            LMCConstants.faceTaggingMode = true
            verify(f.specialAction.visible)
            compare(f.specialAction.text, "Exit face tagging mode")
            compare(f.specialAction.whatisit, "facetagging")
            LMCConstants.faceTaggingMode = false
            verify(!f.specialAction.visible)
        }

        function test_menusAndZoom() {
            const f = createTemporaryObject(footerComp, root)
            loadFile()
            f.craftString()
            // the element texts (the repeater itself has no children)
            const texts = {}
            for (let i = 0; i < f.elementRow.children.length; ++i)
                if (f.elementRow.children[i].children.length === 2)
                    texts[f.elementRow.children[i].children[0].text] = f.elementRow.children[i].children[0]
            compare(Object.keys(texts).length, 4)
            compare(texts["a.jpg"].textFormat, Text.PlainText)
            const zoomText = texts["100%"]
            // laid out side by side
            tryVerify(() => zoomText.mapToItem(root, 0, 0).x > texts["a.jpg"].mapToItem(root, 0, 0).x + texts["a.jpg"].width)
            mouseClick(zoomText)
            compare(showSpy.count, 1)
            compare(showSpy.signalArguments[0][0], "EnterZoom")
            const nameText = texts["a.jpg"]
            mouseClick(nameText)
            compare(showSpy.count, 1)
            mouseClick(nameText, 2, 2, Qt.RightButton)
            tryCompare(f.statusMenu, "opened", true)
            f.statusMenu.itemAt(1).triggered()
            compare(settingsSpy.signalArguments[0][0], 0)
            compare(settingsSpy.signalArguments[0][1], "stin")
        }
    }
}
