import QtQuick
import QtTest
import "../../../../qml/other/LMCommonFunctions.js" as LMF

TestCase {
    name: "CommonFunctions"

    function test_lists_data() {
        return [
            { tag: "two empty lists", l1: [], l2: [], equal: true },
            { tag: "a and b", l1: ["a"], l2: ["b"], equal: false },
            { tag: "nested x, y", l1: [["x", "y"]], l2: [["x", "y"]], equal: true },
            { tag: "nested, one member differs", l1: [["x", "y"]], l2: [["x", "z"]], equal: false },
            { tag: "ab and abc", l1: ["ab"], l2: ["abc"], equal: false },
            { tag: "different lengths", l1: ["a", "b"], l2: ["a"], equal: false },
            { tag: "strict: 1 and \"1\"", l1: [[1]], l2: [["1"]], equal: false },
            { tag: "numbers differ", l1: [1, 2], l2: [1, 3], equal: false },
            { tag: "numbers equal", l1: [1, 2], l2: [1, 2], equal: true },
            { tag: "booleans differ", l1: [true], l2: [false], equal: false },
            { tag: "null and a list", l1: [null], l2: [[]], equal: false },
        ]
    }

    function test_lists(data) {
        compare(LMF.areTwoListsEqual(data.l1, data.l2), data.equal)
        compare(LMF.areTwoListsEqual(data.l2, data.l1), data.equal)
    }

    function test_dicts_data() {
        const same = { "a": ["x"] }
        return [
            { tag: "same object", d1: same, d2: same, equal: true },
            { tag: "insertion order", d1: { "next": ["Right"], "prev": ["Left", "Wheel Up"] },
              d2: { "prev": ["Left", "Wheel Up"], "next": ["Right"] }, equal: true },
            { tag: "key in one only", d1: { "a": ["x"] }, d2: { "a": ["x"], "b": ["y"] }, equal: false },
            { tag: "other key", d1: { "a": ["x"] }, d2: { "b": ["x"] }, equal: false },
            { tag: "list differs", d1: { "a": ["x", "y"] }, d2: { "a": ["x", "z"] }, equal: false },
            { tag: "both empty", d1: {}, d2: {}, equal: true },
        ]
    }

    function test_dicts(data) {
        compare(LMF.areTwoDictofListsEqual(data.d1, data.d2), data.equal)
        compare(LMF.areTwoDictofListsEqual(data.d2, data.d1), data.equal)
    }
}
