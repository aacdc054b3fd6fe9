import QtQuick
import Lumento

// Root of every modal pop-up element. The element never changes its own
// visibility: it asks its frame, and the frame asks back through showing()/hiding().
Rectangle {
    id: ele_top

    color: palette.base
    radius: 5

    property string elementId: ""
    property string title: ""
    property alias content: cont.children
    property bool letMeHandleClosing: false

    // borrowed from the frame by the loader
    property LMButtonElement button1: null
    property LMButtonElement button2: null
    property LMButtonElement button3: null
    property Item bottomLeft: null
    property list<Item> bottomLeftContent
    property Item popInOutButton: null
    // the frame's whole area, its title and button rows included
    property Item frameArea: null

    property int availableHeight: 0
    // the least width the content needs; a window frame does not get narrower
    property int minimumContentWidth: 0

    function showing() {
        LMCNotify.resetActiveFocus()
        return true
    }

    function hiding() {
        return true
    }

    function show() {
        LMCNotify.elementSignal(elementId, "show")
    }

    function hide() {
        LMCNotify.elementSignal(elementId, letMeHandleClosing ? "forceHide" : "hide")
    }

    function button1Action() {}
    function button2Action() {}
    function button3Action() {}

    // nothing on the element's background may reach the image view underneath
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: {}
        onWheel: {}
    }

    Connections {
        target: ele_top.button1
        function onClicked() { ele_top.button1Action() }
    }
    Connections {
        target: ele_top.button2
        function onClicked() { ele_top.button2Action() }
    }
    Connections {
        target: ele_top.button3
        function onClicked() { ele_top.button3Action() }
    }

    Item {
        id: cont
        width: ele_top.width
        height: ele_top.height
        clip: true
    }
}
