import QtQuick
import QtQuick.Controls
import Lumento

// The members of the archive on show, for choosing one. Member names come from the
// archive: they are shown as plain text, open and closed, so that markup in a name
// is read as typed and never fetches anything. Only the last entry of a cut list,
// which opens viewer mode, is our own styled text.
LMComboBox {
    id: control

    property int total: 0
    // the archive's names in listing order
    property var names: []
    // the member on show, which may lie beyond the listed ones
    property int current: 0

    readonly property int listed: 50
    readonly property bool cut: total >= listed

    // a chosen entry: a member index, or the viewer-mode entry
    signal memberChosen(int index)
    signal moreChosen()

    function isMoreEntry(index) {
        return cut && index === listed
    }

    model: cut ? names.slice(0, listed).concat(["<i>&gt;&gt;&gt; more</i>"]) : names
    currentIndex: Math.max(0, current)

    // only the user's choice acts: the index also changes as the shown member does
    onActivated: (index) => {
        if (isMoreEntry(index))
            moreChosen()
        else if (index !== current)
            memberChosen(index)
    }

    contentItem: Text {
        leftPadding: 5
        rightPadding: control.indicator.width + control.spacing
        // the name of the member on show, also past the listed ones
        text: control.current >= 0 && control.current < control.names.length ? control.names[control.current] : ""
        textFormat: Text.PlainText
        font: control.font
        color: control.palette.text
        verticalAlignment: Text.AlignVCenter
        elide: control.elide
    }

    delegate: LMComboBoxEntry {
        id: entry

        required property var modelData
        required property int index

        readonly property bool styled: control.isMoreEntry(index)
        box: control
        text: modelData
        textFormat: styled ? Text.StyledText : Text.PlainText
        highlighted: control.highlightedIndex === index

        LMToolTip {
            visible: entry.highlighted && !entry.styled
            text: entry.modelData
            timeout: 3000
            contentItem: Text {
                text: entry.modelData
                textFormat: Text.PlainText
                font: control.font
                color: control.palette.toolTipText
            }
        }
    }
}
