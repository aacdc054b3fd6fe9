import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "Archive"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: hostComponent
        ImageSlotHost {
            itemType: "LMArchive"
        }
    }

    function makeHost(path, props) {
        const host = createTemporaryObject(hostComponent, test, Object.assign({ imageSource: path }, props || {}))
        tryVerify(() => host.item !== null)
        return host
    }

    // the members of the fixture are 40, 50 and 60 pixels wide, in this order
    function memberWidth(index) { return 40 + 10 * index }

    function openArchive(props) {
        const host = makeHost(fixtures.archive, props)
        tryCompare(host.item, "fileCount", 3)
        tryCompare(host.item, "status", Image.Ready)
        return host
    }

    function init() {
        LMCConstants.currentFileInsideNum = 0
        LMCConstants.currentFileInsideTotal = 0
        LMCConstants.currentFileInsideName = ""
        LMCConstants.currentFileInsideList = []
    }

    // Members whose names carry "%" and "#" load, not the provider's failure picture,
    // and the shown slot says where it is once the list is there.
    function test_opens() {
        const host = openArchive()
        const item = host.item
        compare(item.fileList, fixtures.archiveMembers)
        compare(item.width, memberWidth(0))
        compare(host.wrapperStatus, Image.Ready)
        compare(item.source, "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(
                    fixtures.archiveMembers[0] + "::ARC::" + fixtures.archive))
        compare(LMCConstants.currentFileInsideTotal, 3)
        compare(LMCConstants.currentFileInsideNum, 0)
        compare(LMCConstants.currentFileInsideName, fixtures.archiveMembers[0])
        compare(LMCConstants.currentFileInsideList, fixtures.archiveMembers)
    }

    function test_jumps_data() {
        return [
            { tag: "next", start: 0, delta: 1, index: 1 },
            { tag: "last wraps to first", start: 2, delta: 1, index: 0 },
            { tag: "first wraps to last", start: 0, delta: -1, index: 2 },
            { tag: "to the first", start: 2, delta: -2, index: 0 },
            { tag: "to the last", start: 0, delta: 3 - 0 - 1, index: 2 },
            { tag: "absolute", start: 0, to: 2, index: 2 },
            { tag: "absolute -1 is the first", start: 1, to: -1, index: 0 },
        ]
    }
    function test_jumps(data) {
        const item = openArchive().item
        LMCNotify.currentArchiveJumpTo(data.start)
        tryCompare(item, "width", memberWidth(data.start))
        if (data.to !== undefined)
            LMCNotify.currentArchiveJumpTo(data.to)
        else
            LMCNotify.currentArchiveJump(data.delta)
        compare(item.currentFile, data.index)
        compare(LMCConstants.currentFileInsideNum, data.index)
        compare(LMCConstants.currentFileInsideName, fixtures.archiveMembers[data.index])
        tryCompare(item, "width", memberWidth(data.index))
        compare(item.status, Image.Ready)
    }

    // beyond the list the archive is listed again; still beyond, the whole archive shows
    function test_jumpBeyondList() {
        const item = openArchive().item
        LMCNotify.currentArchiveJumpTo(7)
        compare(item.currentFile, 7)
        compare(item.fileCount, 3)
        compare(LMCConstants.currentFileInsideName, "")
        compare(item.source, "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(fixtures.archive))
    }

    function test_neighbourIgnoresJumps() {
        const item = openArchive({ isMainImage: false }).item
        LMCNotify.currentArchiveJump(1)
        LMCNotify.currentArchiveJumpTo(2)
        compare(item.currentFile, 0)
        compare(LMCConstants.currentFileInsideTotal, 0)
    }

    // The list is cached once listed: a second item for the archive has it during
    // its own request. Answers for other paths, even only by letter case, are not
    // its own; a repeated answer loads nothing again.
    function test_answers() {
        openArchive()
        const item = makeHost(fixtures.archive).item
        compare(item.fileCount, 3)
        compare(item.source, "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(
                    fixtures.archiveMembers[0] + "::ARC::" + fixtures.archive))
        tryCompare(item, "status", Image.Ready)

        const picture = findChild(item, "entrypicture")
        const requests = signalSpy.createObject(test, { target: picture, signalName: "entryPathChanged" })
        LMCScriptsImages.haveArchiveContentFor(fixtures.archiveOther, ["a.png"])
        LMCScriptsImages.haveArchiveContentFor(fixtures.archive.toUpperCase(), ["x.png"])
        compare(item.fileList, fixtures.archiveMembers)
        LMCScriptsImages.haveArchiveContentFor(fixtures.archive, fixtures.archiveMembers)
        compare(requests.count, 0)
        requests.destroy()
    }

    function test_emptyArchive() {
        const item = makeHost(fixtures.archiveEmpty).item
        tryCompare(item, "status", Image.Error)
        compare(item.fileCount, 0)
        compare(item.source, "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(fixtures.archiveEmpty))
        compare(LMCConstants.currentFileInsideTotal, 0)
        LMCNotify.currentArchiveJump(1)
        compare(item.currentFile, 0)
        tryVerify(() => findChild(item, "errorpanel") !== null)
    }

    // hidden, picture and index go back to the first member together
    function test_hiddenAndShown() {
        const host = openArchive()
        const item = host.item
        LMCNotify.currentArchiveJump(2)
        tryCompare(item, "width", memberWidth(2))
        host.visible = false
        compare(item.currentFile, 0)
        tryCompare(item, "width", memberWidth(0))
        LMCConstants.currentFileInsideNum = 5
        host.visible = true
        compare(LMCConstants.currentFileInsideNum, 0)
        compare(LMCConstants.currentFileInsideName, fixtures.archiveMembers[0])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
