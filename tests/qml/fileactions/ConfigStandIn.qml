import QtQml

// The blocking information box, recorded instead of shown.
QtObject {
    property var informed: []
    property var onInform: null
    // what a test noted while the box showed
    property var flagDuringBox: null

    function inform(title, text) {
        informed = informed.concat([[title, text]])
        if (onInform !== null)
            onInform()
    }
}
