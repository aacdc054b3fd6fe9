.pragma library

// The web map addresses of a GPS position. Only a text of the form the metadata
// service writes (degrees, minutes, seconds and hemisphere, twice) goes out, under
// a fixed scheme and host; anything else opens nothing.

var services = ["openstreetmap.org", "google.com", "bing.com"]

var gpsForm = /^\d+(\.\d+)?\u00b0\d+(\.\d+)?'\d+(\.\d+)?" [NS], \d+(\.\d+)?\u00b0\d+(\.\d+)?'\d+(\.\d+)?" [EW]$/
var decimalForm = /^-?\d+(\.\d+)?(e-?\d+)?\/-?\d+(\.\d+)?(e-?\d+)?$/

function isGpsText(txt) {
    return typeof txt === "string" && gpsForm.test(txt)
}

// toDecimal: the metadata service's conversion into "lat/lon"
function address(service, txt, toDecimal) {
    if (!isGpsText(txt))
        return ""
    if (service === "bing.com")
        return "https://www.bing.com/maps/?sty=r&q=" + encodeURIComponent(txt) + "&obox=1"
    if (service === "google.com")
        return "https://www.google.com/maps?t=h&q=" + encodeURIComponent(txt)
    const dec = toDecimal(txt)
    if (typeof dec !== "string" || !decimalForm.test(dec))
        return ""
    const parts = dec.split("/")
    return "https://www.openstreetmap.org/#map=15/" + encodeURIComponent(parts[0]) + "/" + encodeURIComponent(parts[1])
}

// A click on the GPS value: Ctrl alone opens the web map, any other click copies.
function handleClick(modifiers, txt, service, toDecimal, openUrl, copy) {
    if (modifiers === Qt.ControlModifier) {
        const url = address(service, txt, toDecimal)
        if (url !== "")
            openUrl(url)
    } else {
        copy(txt)
    }
}
