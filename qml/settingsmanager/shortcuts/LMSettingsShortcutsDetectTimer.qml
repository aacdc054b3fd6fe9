import QtQuick

// A countdown in whole seconds: the overlay's cancel and save buttons show it.
Timer {
    property int countdown: 10
    signal runOut()

    interval: 1000
    repeat: true
    running: false
    onTriggered: {
        countdown -= 1
        if (countdown <= 0) {
            stop()
            runOut()
        }
    }
}
