import QtQuick
import Lumento

// One key/value row of the metadata views; a click on the value copies it.
Row {
    id: meta_top

    spacing: 10
    clip: true

    property string whichtxt: ""
    property string valtxt: ""
    property bool fadeout: valtxt === ""
    property bool signalClicks: false
    property string tooltip: qsTranslate("metadata", "Copy value to clipboard")
    property bool prop: true
    property bool isModern: LMCSettings.generalInterfaceVariant === "modern"
    property int useWidth: isModern ? LMCSettings.metadataElementSize.width : LMCSettings.metadataSideBarWidth

    // tests give their own services
    property var _clipboard: LMCScriptsClipboard
    property var _folderModel: LMCFileFolderModel

    signal clicked(var mouse)

    height: prop ? implicitHeight : 0
    opacity: prop ? 1 : 0

    readonly property bool _haveImages: _folderModel.countMainView > 0

    // The rows of one view share the labels' width: the view's share, or the widest
    // label shown when that is wider (up to half the view), and never less than the
    // longest word, so that a label breaks only between words and keeps its colon.
    readonly property real labelNeeds: _advance(key.text)
    readonly property real wordNeeds: Math.max(...key.text.split(" ").map((w) => _advance(w)))
    readonly property real labelWidth: {
        let widest = 0
        let word = 0
        const rows = parent ? parent.children : []
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].labelNeeds !== undefined && rows[i].prop) {
                widest = Math.max(widest, rows[i].labelNeeds)
                word = Math.max(word, rows[i].wordNeeds)
            }
        }
        return Math.max(100, Math.min(300, useWidth * 0.3), Math.min(widest, Math.floor(useWidth / 2)), word)
    }

    function _advance(txt) {
        void keyMetrics.font
        return Math.ceil(keyMetrics.advanceWidth(txt)) + 1
    }

    FontMetrics {
        id: keyMetrics
        font: key.font
    }

    LMText {
        id: key
        width: meta_top.labelWidth
        text: meta_top.whichtxt + ":"
        font.weight: LMCLook.fontWeightBold
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        enabled: !meta_top.fadeout
        visible: meta_top._haveImages
    }

    LMText {
        id: value
        width: meta_top.useWidth - key.width - 5 - 20
        // values come from the files: never read as markup
        text: meta_top.valtxt === "" ? "--" : meta_top.valtxt
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        enabled: !meta_top.fadeout
        visible: meta_top._haveImages

        LMMouseArea {
            id: valueMouse
            anchors.fill: parent
            hoverEnabled: true
            enabled: !meta_top.fadeout
            text: enabled ? meta_top.tooltip : ""
            // above the value the first row's tip would lie on the star rating and read as its own
            tooltipBelow: true
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: (mouse) => {
                if (meta_top.signalClicks)
                    meta_top.clicked(mouse)
                else
                    meta_top._clipboard.copyTextToClipboard(meta_top.valtxt)
            }
        }
    }
}
