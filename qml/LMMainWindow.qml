import QtQuick

// The main window is still a plain window: it gets its flags, start-up sequence,
// geometry store and close rule with the main-window work.
Window {

    id: toplevel

    width: 800
    height: 600
    minimumWidth: 300
    minimumHeight: 200

    visible: true
    color: "#222222"
    title: qsTranslate("other", "Lumento")

}
