import QtQuick
import QtTest
import Lumento

// The bar's frame: its edge and size, when it shows and hides, and what it publishes.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: barComponent
        LMThumbnails {}
    }

    TestCase {
        id: tc
        name: "ThumbnailBar"
        when: windowShown

        property var bar: null

        function setEdges(b, l, r, t) {
            LMCSettings.interfaceEdgeBottomAction = b
            LMCSettings.interfaceEdgeLeftAction = l
            LMCSettings.interfaceEdgeRightAction = r
            LMCSettings.interfaceEdgeTopAction = t
        }

        function init() {
            setEdges("thumbnails", "", "", "")
            LMCSettings.thumbnailsSize = 14
            LMCSettings.thumbnailsHighlightAnimation = ["liftup"]
            LMCSettings.thumbnailsHighlightAnimationLiftUp = 15
            LMCSettings.interfaceHotEdgeSize = 4
            LMCSettings.thumbnailsVisibility = 0
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesMotionPhotoPlayPause = true
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageDefaultScale = 1
            LMCConstants.currentImageUnreservedDefaultScale = 1
            LMCConstants.currentImageIsMotionPhoto = false
            LMCConstants.modalWindowOpen = false
            LMCConstants.modalCoversWindow = false
            LMCConstants.slideshowRunning = false
            LMCConstants.faceTaggingMode = false
            bar = createTemporaryObject(barComponent, root)
            verify(bar !== null)
        }

        function cleanup() {
            bar = null
        }

        function test_geometry_data() {
            const T = "thumbnails"
            return [
                { tag: "defaults", edges: [T, "", "", ""], state: "bottom", w: 1000, h: 150,
                  vis: [0, 550], invis: [0, 700], hot: [0, 680, 1000, 20], ok: true },
                { tag: "bottom and top: bottom", edges: [T, "", "", T], state: "bottom", w: 1000, h: 150,
                  vis: [0, 550], invis: [0, 700], hot: [0, 680, 1000, 20], ok: true },
                { tag: "left and right: left", edges: ["", T, T, ""], state: "left", w: 150, h: 700,
                  vis: [0, 0], invis: [-150, 0], hot: [0, 0, 20, 700], ok: true },
                { tag: "right", edges: ["", "", T, ""], state: "right", w: 150, h: 700,
                  vis: [850, 0], invis: [1000, 0], hot: [980, 0, 20, 700], ok: true },
                { tag: "top", edges: ["", "", "", T], state: "top", w: 1000, h: 150,
                  vis: [0, 0], invis: [0, -150], hot: [0, 0, 1000, 20], ok: true },
                { tag: "none", edges: ["metadata", "mainmenu", "", ""], state: "disabled", w: 0, h: 0,
                  vis: [0, 0], invis: [0, 0], hot: [0, 0, 0, 0], ok: true },
                { tag: "no liftup", edges: [T, "", "", ""], effects: ["line"], state: "bottom", w: 1000, h: 140,
                  vis: [0, 560], invis: [0, 700], hot: [0, 680, 1000, 20], ok: true },
                { tag: "liftup 100", edges: [T, "", "", ""], liftup: 100, state: "bottom", w: 1000, h: 320,
                  vis: [0, 380], invis: [0, 700], hot: [0, 680, 1000, 20], ok: true },
                { tag: "hot edge 1", edges: [T, "", "", ""], hotEdge: 1, state: "bottom", w: 1000, h: 150,
                  vis: [0, 550], invis: [0, 700], hot: [0, 695, 1000, 5], ok: true },
                { tag: "bottom at H 500", edges: [T, "", "", ""], H: 500, state: "bottom", w: 1000, h: 150,
                  vis: [0, 350], invis: [0, 500], hot: [0, 480, 1000, 20], ok: false },
                { tag: "bottom at H 501", edges: [T, "", "", ""], H: 501, state: "bottom", w: 1000, h: 150,
                  vis: [0, 351], invis: [0, 501], hot: [0, 481, 1000, 20], ok: true },
                { tag: "left at W 500", edges: ["", T, "", ""], W: 500, state: "left", w: 150, h: 700,
                  vis: [0, 0], invis: [-150, 0], hot: [0, 0, 20, 700], ok: false },
            ]
        }

        function test_geometry(data) {
            if (data.effects !== undefined)
                LMCSettings.thumbnailsHighlightAnimation = data.effects
            if (data.liftup !== undefined)
                LMCSettings.thumbnailsHighlightAnimationLiftUp = data.liftup
            if (data.hotEdge !== undefined)
                LMCSettings.interfaceHotEdgeSize = data.hotEdge
            LMCConstants.availableWidth = data.W !== undefined ? data.W : 1000
            LMCConstants.availableHeight = data.H !== undefined ? data.H : 700
            setEdges(data.edges[0], data.edges[1], data.edges[2], data.edges[3])
            compare(bar.state, data.state)
            compare(bar.width, data.w)
            compare(bar.height, data.h)
            compare(Qt.point(bar.visiblePos.x, bar.visiblePos.y), Qt.point(data.vis[0], data.vis[1]))
            compare(Qt.point(bar.invisiblePos.x, bar.invisiblePos.y), Qt.point(data.invis[0], data.invis[1]))
            compare(Qt.rect(bar.hotArea.x, bar.hotArea.y, bar.hotArea.width, bar.hotArea.height),
                    Qt.rect(data.hot[0], data.hot[1], data.hot[2], data.hot[3]))
            compare(bar.windowSizeOkay, data.ok)
            compare(LMCConstants.thumbnailsBarWidth, data.ok ? data.w : 0)
            compare(LMCConstants.thumbnailsBarHeight, data.ok ? data.h : 0)
            // held visible: on screen only where the window leaves room
            LMCSettings.thumbnailsVisibility = 1
            compare(bar.opacity, data.ok ? 1 : 0)
            compare(LMCConstants.thumbnailsBarOpacity, bar.opacity)
            compare(Qt.point(bar.x, bar.y), Qt.point(data.vis[0], data.vis[1]))
        }

        // Hot band of the default bottom bar: y from 680 to 699, x from 0 to 999.
        function test_hotBand_data() {
            return [
                { tag: "first column", x: 0, y: 690, shows: true },
                { tag: "last column", x: 999, y: 690, shows: true },
                { tag: "past the band", x: 1000, y: 690, shows: false },
                { tag: "first row", x: 500, y: 680, shows: false },
                { tag: "second row", x: 500, y: 681, shows: true },
                { tag: "fraction in the first row", x: 500, y: 680.7, shows: false },
                { tag: "above the band", x: 500, y: 679, shows: false },
                { tag: "motion photo cut", x: 850, y: 690, motion: true, shows: false },
                { tag: "left of the cut", x: 849, y: 690, motion: true, shows: true },
                { tag: "cut without button", x: 850, y: 690, motion: true, noButton: true, shows: true },
                { tag: "top bar, first row", edge: "top", x: 500, y: 0, shows: true },
                { tag: "top bar, last row", edge: "top", x: 500, y: 19, shows: true },
                { tag: "top bar, below", edge: "top", x: 500, y: 20, shows: false },
                { tag: "left bar, first column", edge: "left", x: 0, y: 300, shows: true },
                { tag: "left bar, first row", edge: "left", x: 5, y: 0, shows: false },
                { tag: "disabled", edge: "none", x: 0, y: 0, shows: false },
            ]
        }

        function test_hotBand(data) {
            if (data.edge === "top")
                setEdges("", "", "", "thumbnails")
            else if (data.edge === "left")
                setEdges("", "thumbnails", "", "")
            else if (data.edge === "none")
                setEdges("", "", "", "")
            LMCConstants.currentImageIsMotionPhoto = data.motion === true
            LMCSettings.filetypesMotionPhotoPlayPause = data.noButton !== true
            LMCNotify.mouseMove(data.x, data.y)
            compare(bar.setVisible, data.shows)
            compare(bar.opacity, data.shows ? 1 : 0)
        }

        // A bottom bar shown on demand (top edge at 550) stays at 50 px above it, hides at 51.
        function test_hideMargin_data() {
            return [
                { tag: "50 above", x: 500, y: 500, stays: true },
                { tag: "51 above", x: 500, y: 499, stays: false },
                { tag: "50 right", x: 1050, y: 600, stays: true },
                { tag: "51 right", x: 1051, y: 600, stays: false },
                { tag: "50 left", x: -50, y: 600, stays: true },
                { tag: "51 left", x: -51, y: 600, stays: false },
            ]
        }

        function test_hideMargin(data) {
            LMCNotify.mouseMove(500, 690)
            verify(bar.setVisible)
            LMCNotify.mouseMove(data.x, data.y)
            compare(bar.setVisible, data.stays)
        }

        function test_pointerIgnored_data() {
            return [
                { tag: "message box", prop: "modalWindowOpen" },
                { tag: "slideshow", prop: "slideshowRunning", hides: true },
                { tag: "face tagging", prop: "faceTaggingMode", hides: true },
            ]
        }

        // Shown on demand, then a move far away: ignored under a message box, while a
        // slideshow or the face tagger hide the bar at any move, also in the hot band.
        function test_pointerIgnored(data) {
            LMCNotify.mouseMove(500, 690)
            verify(bar.setVisible)
            LMCConstants[data.prop] = true
            LMCNotify.mouseMove(500, 100)
            compare(bar.setVisible, data.hides !== true)
            LMCNotify.mouseMove(500, 690)
            compare(bar.setVisible, data.hides !== true)
            LMCConstants[data.prop] = false
        }

        // a slideshow leaves a held bar on screen
        function test_slideshowKeepsHeldBar() {
            LMCSettings.thumbnailsVisibility = 1
            LMCConstants.slideshowRunning = true
            LMCNotify.mouseMove(500, 100)
            compare(bar.opacity, 1)
            LMCConstants.slideshowRunning = false
        }

        function test_holdVisible_data() {
            return [
                { tag: "on demand", vis: 0, scale: 1, held: false },
                { tag: "always", vis: 1, scale: 5, held: true },
                { tag: "zoom: at default", vis: 2, scale: 1, held: true },
                { tag: "zoom: just above default", vis: 2, scale: 1 + 5e-7, held: true },
                { tag: "zoom: 1e-6 above default", vis: 2, scale: 1 + 1.5e-6, held: false },
                { tag: "zoom: below default", vis: 2, scale: 0.5, held: true },
                // the reserved default is smaller: measured against it the bar would go
                { tag: "zoom: between reserved and unreserved", vis: 2, scale: 0.95, reserved: 0.9, held: true },
            ]
        }

        function test_holdVisible(data) {
            LMCSettings.thumbnailsVisibility = data.vis
            LMCConstants.currentImageDefaultScale = data.reserved !== undefined ? data.reserved : 1
            LMCConstants.currentImageUnreservedDefaultScale = 1
            LMCConstants.currentImageScale = data.scale
            compare(bar.holdVisible, data.held)
            compare(bar.opacity, data.held ? 1 : 0)
        }

        function test_verbs_data() {
            return [
                { tag: "show", verbs: [["show", "thumbnails"]], shown: true },
                { tag: "show twice", verbs: [["show", "thumbnails"], ["show", "thumbnails"]], shown: false },
                { tag: "forceshow", verbs: [["forceshow", "thumbnails"]], shown: true },
                { tag: "forcehide after show", verbs: [["show", "thumbnails"], ["forcehide", "thumbnails"]], shown: false },
                { tag: "other element", verbs: [["show", "metadata"]], shown: false },
                { tag: "other verb", verbs: [["toggle", "thumbnails"]], shown: false },
                { tag: "hide after show", verbs: [["show", "thumbnails"], ["hide", "thumbnails"]], shown: true },
            ]
        }

        function test_verbs(data) {
            for (const v of data.verbs)
                LMCNotify.loaderPassOn(v[0], [v[1]])
            compare(bar.setVisible, data.shown)
        }

        // After a force the pointer neither shows nor hides the bar for 250 ms.
        function test_forceIgnoresPointer() {
            LMCNotify.loaderPassOn("forcehide", ["thumbnails"])
            verify(bar.ignoreMouseMoveShortly)
            LMCNotify.mouseMove(500, 690)
            verify(!bar.setVisible)
            tryCompare(bar, "ignoreMouseMoveShortly", false, 1000)
            LMCNotify.mouseMove(500, 690)
            verify(bar.setVisible)

            LMCNotify.loaderPassOn("forcehide", ["thumbnails"])
            LMCNotify.loaderPassOn("forceshow", ["thumbnails"])
            LMCNotify.mouseMove(500, 10)
            verify(bar.setVisible)
            tryCompare(bar, "ignoreMouseMoveShortly", false, 1000)
            LMCNotify.mouseMove(500, 10)
            verify(!bar.setVisible)
        }

        function test_windowExitAndEnter() {
            LMCNotify.mouseMove(500, 690)
            LMCNotify.mouseWindowExit()
            LMCNotify.mouseWindowEnter()
            verify(!bar.hideTimer.running)
            verify(bar.setVisible)
            LMCNotify.mouseWindowExit()
            verify(bar.hideTimer.running)
            tryCompare(bar, "setVisible", false, 2000)
        }

        // Re-announced widths leave the bar alone; real changes hide a bar shown on demand.
        function test_resize() {
            LMCNotify.mouseMove(500, 690)
            LMCConstants.availableWidthChanged()
            LMCConstants.availableHeightChanged()
            verify(bar.setVisible)
            LMCConstants.availableHeight = 690
            verify(!bar.setVisible)
            LMCNotify.mouseMove(500, 680)
            verify(bar.setVisible)
            LMCConstants.availableWidth = 990
            verify(!bar.setVisible)
        }

        function test_disabledHides() {
            LMCNotify.loaderPassOn("show", ["thumbnails"])
            verify(bar.setVisible)
            setEdges("", "", "", "")
            verify(!bar.setVisible)
            compare(LMCConstants.thumbnailsBarWidth, 0)
            compare(LMCConstants.thumbnailsBarHeight, 0)
        }

        // what covers the window in full hides the bar's shadow, which is blurred
        // anew at every change of the tiles
        function test_shadowUnderCover() {
            LMCNotify.loaderPassOn("show", ["thumbnails"])
            tryCompare(bar, "opacity", 1)
            let shadow = null
            for (let i = 0; i < root.children.length; ++i)
                if (root.children[i].masterItem === bar)
                    shadow = root.children[i]
            verify(shadow !== null)
            verify(shadow.visible)
            LMCConstants.modalCoversWindow = true
            verify(!shadow.visible)
            verify(bar.visible)
            LMCConstants.modalCoversWindow = false
            verify(shadow.visible)
        }

        function test_emptyFolderText() {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCSettings.thumbnailsVisibility = 1
            const t = findChild(bar, "emptytext")
            verify(t !== null)
            verify(t.visible)
            compare(t.text, "No file loaded")
        }
    }
}
