import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "Document"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: hostComponent
        ImageSlotHost {
            itemType: "LMDocument"
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function openDocument(path, props) {
        const host = createTemporaryObject(hostComponent, test, Object.assign({ imageSource: path }, props || {}))
        tryVerify(() => host.item !== null)
        tryCompare(host.item, "status", Image.Ready)
        return host
    }

    function pageUrl(page, path) {
        return "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(page + "::PDF::" + path)
    }

    function init() {
        LMCConstants.currentFileInsideNum = 0
        LMCConstants.currentFileInsideTotal = 0
    }

    function test_jumps_data() {
        return [
            { tag: "last wraps to first", start: 4, delta: 1, page: 0 },
            { tag: "first wraps to last", start: 0, delta: -1, page: 4 },
            { tag: "to the first", start: 3, delta: -3, page: 0 },
            { tag: "to the last", start: 3, delta: 5 - 3 - 1, page: 4 },
            { tag: "next", start: 1, delta: 1, page: 2 },
        ]
    }
    // the page is published at once and shown once rendered; "#" and "%" in the
    // document's name survive its page address
    function test_jumps(data) {
        const item = openDocument(fixtures.documentFive).item
        compare(item.pageCount, 5)
        compare(LMCConstants.currentFileInsideTotal, 5)
        const picture = findChild(item, "entrypicture")
        if (data.start !== 0) {
            LMCNotify.currentDocumentJump(data.start)
            tryCompare(picture, "shownPath", data.start + "::PDF::" + fixtures.documentFive)
        }
        LMCNotify.currentDocumentJump(data.delta)
        compare(item.currentPage, data.page)
        compare(LMCConstants.currentFileInsideNum, data.page)
        tryCompare(item, "source", pageUrl(data.page, fixtures.documentFive))
        tryCompare(picture, "shownPath", data.page + "::PDF::" + fixtures.documentFive)
        compare(item.status, Image.Ready)
    }

    // jumps in one turn of the event loop ask for the final page only
    function test_coalesced() {
        const item = openDocument(fixtures.documentFive).item
        const picture = findChild(item, "entrypicture")
        const requests = signalSpy.createObject(test, { target: picture, signalName: "entryPathChanged" })
        LMCNotify.currentDocumentJump(1)
        LMCNotify.currentDocumentJump(1)
        tryCompare(requests, "count", 1)
        compare(picture.entryPath, "2::PDF::" + fixtures.documentFive)
        wait(0)
        compare(requests.count, 1)
        requests.destroy()
    }

    // the page on screen stays until the next one is there: the slot sees no
    // loading state and no empty picture on the way
    function test_keepsPageWhileNextLoads() {
        const item = openDocument(fixtures.documentFive).item
        const picture = findChild(item, "entrypicture")
        const statuses = signalSpy.createObject(test, { target: item, signalName: "statusChanged" })
        const widths = signalSpy.createObject(test, { target: item, signalName: "widthChanged" })
        LMCNotify.currentDocumentJump(1)
        tryCompare(picture, "shownPath", "1::PDF::" + fixtures.documentFive)
        compare(statuses.count, 0)
        compare(widths.count, 0)
        statuses.destroy()
        widths.destroy()
    }

    function test_hiddenGoesBackToFirstPage() {
        const host = openDocument(fixtures.documentFive)
        const item = host.item
        LMCNotify.currentDocumentJump(3)
        tryCompare(item, "source", pageUrl(3, fixtures.documentFive))
        host.visible = false
        compare(item.currentPage, 0)
        tryCompare(item, "source", pageUrl(0, fixtures.documentFive))
        LMCConstants.currentFileInsideNum = 9
        host.visible = true
        compare(LMCConstants.currentFileInsideNum, 0)
        compare(LMCConstants.currentFileInsideTotal, 5)
    }

    function test_neighbourStaysQuiet() {
        const item = openDocument(fixtures.document, { isMainImage: false }).item
        compare(item.pageCount, 2)
        compare(LMCConstants.currentFileInsideTotal, 0)
        LMCNotify.currentDocumentJump(1)
        compare(item.currentPage, 0)
    }

    function test_unreadable() {
        ignoreWarning(new RegExp("Error occurred loading PDF"))
        const host = createTemporaryObject(hostComponent, test, { imageSource: fixtures.documentBroken })
        tryVerify(() => host.item !== null)
        const item = host.item
        compare(item.pageCount, 0)
        LMCNotify.currentDocumentJump(1)
        compare(item.currentPage, 0)
        tryVerify(() => item.status === Image.Error || item.status === Image.Ready)
    }
}
