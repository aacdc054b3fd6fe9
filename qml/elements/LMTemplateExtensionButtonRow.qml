import QtQuick
import Lumento

// The bottom row of the modal extension frames: three buttons labelled and driven by
// the extension's root. Without a root the first one offers "Close" (`fallback`).
Rectangle {
    id: row_top

    // the extension's root once it has loaded, else null
    property var root: null
    property alias spacing: buttons.spacing
    property int buttonY: 1
    property int buttonHeight: 49
    readonly property alias bottomleftelement: bottomleft

    signal fallback()

    function _act(name) {
        if (root !== null && typeof root[name] === "function")
            root[name]()
        else
            fallback()
    }

    color: palette.base

    Rectangle {
        anchors.fill: parent
        color: palette.text
        opacity: 0.05
    }

    Rectangle {
        width: parent.width
        height: 1
        color: LMCLook.baseBorder
    }

    Item {
        id: bottomleft
        x: 0
        y: 0
        height: parent.height
    }

    Row {
        id: buttons
        x: (parent.width - width) / 2
        height: parent.height

        LMButtonElement {
            id: firstbutton
            objectName: "firstbutton"
            y: row_top.buttonY
            height: row_top.buttonHeight
            text: row_top.root !== null ? row_top.root.modalButton1Text : genericStringClose
            enabled: row_top.root !== null ? row_top.root.modalButton1Enabled : true
            fontWeight: LMCLook.fontWeightBold
            onClicked: row_top._act("modalButton1Action")
        }
        LMButtonElement {
            id: secondbutton
            objectName: "secondbutton"
            y: row_top.buttonY
            height: row_top.buttonHeight
            text: row_top.root !== null ? row_top.root.modalButton2Text : ""
            enabled: row_top.root !== null ? row_top.root.modalButton2Enabled : true
            visible: text !== ""
            onClicked: row_top._act("modalButton2Action")
        }
        LMButtonElement {
            id: thirdbutton
            objectName: "thirdbutton"
            y: row_top.buttonY
            height: row_top.buttonHeight
            text: row_top.root !== null ? row_top.root.modalButton3Text : ""
            enabled: row_top.root !== null ? row_top.root.modalButton3Enabled : true
            visible: text !== ""
            onClicked: row_top._act("modalButton3Action")
        }
    }
}
