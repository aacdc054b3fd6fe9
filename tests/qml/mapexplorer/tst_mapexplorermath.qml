import QtQuick
import QtTest
import Lumento
import "../../../qml/mapexplorer/LMMapExplorerMath.js" as LMMapMath

TestCase {
    name: "MapExplorerMath"

    function test_detailLevel_data() {
        return [
            { tag: "16.5", zoom: 16.5, level: 1 },
            { tag: "16.51", zoom: 16.51, level: 0 },
            { tag: "10", zoom: 10, level: 6 },
            { tag: "10.01", zoom: 10.01, level: 5 },
            { tag: "3.5", zoom: 3.5, level: 12 },
            { tag: "0", zoom: 0, level: 12 }
        ]
    }
    function test_detailLevel(data) {
        compare(LMMapMath.detailLevel(data.zoom), data.level)
    }

    function test_copyTexts() {
        compare(LMMapMath.copyText(49.0123456, 8.4, 2), "49.01, 8.4")
        compare(LMMapMath.copyText(49.0123456, 8.4, 5), "49.01235, 8.4")
        // halves upward, also below zero
        compare(LMMapMath.copyText(-0.125, 0.125, 2), "-0.12, 0.13")
        // two decimals at most: the five-decimal entry says the same and hides
        compare(LMMapMath.copyText(49.01, 8.4, 5), LMMapMath.copyText(49.01, 8.4, 2))
        compare(LMMapMath.tooltipCoordinate(49.0123) + " " + LMMapMath.tooltipCoordinate(-8.4), "+49.01 -8.4")
        compare(LMMapMath.tooltipCoordinate(0) + " " + LMMapMath.tooltipCoordinate(0), "0 0")
    }

    function test_filter_data() {
        // north, south, west, east
        const b = [50, 49, 8, 9]
        return [
            { tag: "inside", lat: 49.5, lon: 8.5, bounds: b, inside: true },
            { tag: "on the edge", lat: 49, lon: 8, bounds: b, inside: true },
            { tag: "0.001 outside", lat: 48.999, lon: 8.5, bounds: b, inside: true },
            { tag: "0.0011 outside", lat: 48.9989, lon: 8.5, bounds: b, inside: false },
            { tag: "east of it", lat: 49.5, lon: 9.0011, bounds: b, inside: false },
            // across the 180th meridian: west 170, east -170
            { tag: "meridian, west side", lat: 0, lon: 175, bounds: [10, -10, 170, -170], inside: true },
            { tag: "meridian, east side", lat: 0, lon: -175, bounds: [10, -10, 170, -170], inside: true },
            { tag: "meridian, far side", lat: 0, lon: 0, bounds: [10, -10, 170, -170], inside: false },
            // the first bounds admit nothing
            { tag: "before the map spoke", lat: 0, lon: 0, bounds: [-180, 180, -180, 180], inside: false }
        ]
    }
    LMCMapImages { id: filtered }
    function test_filter(data) {
        filtered.entries = [["/a.jpg", data.lat, data.lon]]
        filtered.filter(data.bounds[0], data.bounds[1], data.bounds[2], data.bounds[3])
        compare(filtered.matched === 1, data.inside)
        compare(filtered.rowEntries().length, filtered.matched)
    }

    function test_grid() {
        compare(LMMapMath.baseSize(20), 110)
        compare(LMMapMath.columns(400, 110), 3)
        compare(400 / LMMapMath.columns(400, 110), 400 / 3)
        compare(LMMapMath.baseSize(50), 200)
        compare(LMMapMath.columns(400, 200), 2)
        // narrower than a tile: one column
        compare(LMMapMath.columns(300, 400), 1)
        compare(LMMapMath.columns(0, 110), 1)
    }

    function test_pinch() {
        compare(LMMapMath.pinchedLevel(20, 1.02), 20)
        compare(LMMapMath.pinchedLevel(20, 1.03), 21)
    }
}
