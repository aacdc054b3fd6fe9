import QtQml

// The blocking information box, recorded instead of shown.
QtObject {
    property var informed: []
    property var onInform: null
    // what a test noted while the box showed
    property var flagDuringBox: null

    // the box's end, as the real one reports it: after the call has returned
    function inform(title, text, done) {
        informed = informed.concat([[title, text]])
        if (onInform !== null)
            onInform()
        if (done !== undefined)
            Qt.callLater(done)
    }
}
