.pragma library

// One entry of the window-button list: "name_a|b|c". A flag is on only when its
// piece is exactly "1"; missing pieces, or a missing "_", count as off.
function parse(entry) {
    const txt = String(entry)
    const us = txt.indexOf("_")
    const name = us < 0 ? txt : txt.substring(0, us)
    let flags = []
    if (us >= 0) {
        let rest = txt.substring(us + 1)
        const second = rest.indexOf("_")
        if (second >= 0)
            rest = rest.substring(0, second)
        flags = rest.split("|")
    }
    return {
        name: name,
        fullscreenonly: flags[0] === "1",
        windowedonly: flags[1] === "1",
        alwaysontop: flags[2] === "1"
    }
}

function active(e, fullscreen, visibleAlways) {
    return (!e.fullscreenonly || fullscreen) && (!e.windowedonly || !fullscreen) && (e.alwaysontop || !visibleAlways)
}

var known = ["left", "right", "menu", "ontop", "fullscreen", "minimize", "maximize", "close"]
