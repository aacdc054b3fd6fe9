.pragma library

// What a swipe or tap at the window edges does to the three edge elements. Pure
// functions of the edge settings and the opacities the elements publish, so that the
// start screen, the edge touch strips and the tests share one rule.

// edge action -> the id its element answers to in "forceshow"/"forcehide"
const trans = { "thumbnails": "thumbnails", "mainmenu": "MainMenu", "metadata": "MetaData", "": "" }

// A swipe hides the element of the edge it moves towards, else shows the one of the
// edge it starts from: [towards, from] per direction.
const directions = {
    "lefttoright": ["right", "left"],
    "righttoleft": ["left", "right"],
    "toptobottom": ["bottom", "top"],
    "bottomtotop": ["top", "bottom"]
}

// Whether an edge action names one of the three elements.
function isElement(item) {
    return item !== "" && Object.prototype.hasOwnProperty.call(trans, item)
}

// An element fading out still counts until its opacity is 0. Exact names only.
function isVisible(item, opacities) {
    if (item === "metadata")
        return opacities.metadata > 0
    if (item === "mainmenu")
        return opacities.mainmenu > 0
    if (item === "thumbnails")
        return opacities.thumbnails > 0
    return false
}

// The request for one element: [verb, [id]] for LMCNotify.loaderPassOn, or null for
// an edge without an element (or a value no element answers to).
function request(verb, item) {
    return isElement(item) ? [verb, [trans[item]]] : null
}

// The one request a swipe in `direction` makes, or null; `edges` holds the four
// edge actions (left, right, top, bottom).
function swipeRequest(direction, edges, opacities) {
    const d = directions[direction]
    if (d === undefined)
        return null
    const towards = edges[d[0]]
    if (isVisible(towards, opacities))
        return request("forcehide", towards)
    const from = edges[d[1]]
    if (!isVisible(from, opacities))
        return request("forceshow", from)
    return null
}

// What a tap hides, in this order, before the file dialog opens.
const tapHides = ["metadata", "mainmenu", "thumbnails"]

// A touch on the start screen that has moved by (dx, dy): the swipe it makes, or "".
// A move that is far in both directions is no swipe.
function screenSwipe(dx, dy) {
    if (Math.abs(dy) < 50 && Math.abs(dx) > 50)
        return dx > 0 ? "lefttoright" : "righttoleft"
    if (Math.abs(dx) < 50 && Math.abs(dy) > 50)
        return dy > 10 ? "toptobottom" : "bottomtotop"
    return ""
}

function isTap(dx, dy) {
    return Math.abs(dx) < 50 && Math.abs(dy) < 50
}

// A touch that began on the strip of `edge` at `start` and is now at `now`: the swipe
// it makes once it is more than 50 px away from that edge, or "". Along the edge or
// towards it never counts.
function stripSwipe(edge, start, now) {
    switch (edge) {
    case "left":
        return now.x - start.x > 50 ? "lefttoright" : ""
    case "right":
        return start.x - now.x > 50 ? "righttoleft" : ""
    case "top":
        return now.y - start.y > 50 ? "toptobottom" : ""
    case "bottom":
        return start.y - now.y > 50 ? "bottomtotop" : ""
    }
    return ""
}
