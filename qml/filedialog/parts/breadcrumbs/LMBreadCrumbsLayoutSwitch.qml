import QtQuick
import Lumento

// One of the three layout switches. It shows the layout setting; becoming checked
// writes its own layout, and every change closes the address edit. A press on the
// checked switch unchecks it only until the binding, set again, checks it back.
LMButtonIcon {
    id: control

    property Item bar: null
    property string layout: ""
    // whether the setting shows this switch's layout
    property bool matches: LMCSettings.filedialogLayout === layout

    checkable: true
    checked: matches

    onCheckedChanged: {
        if (bar !== null)
            bar.disableAddressEdit()
        // a press, not the binding: the list switch also shows values that name no layout
        if (checked && !matches)
            LMCSettings.filedialogLayout = layout
        checked = Qt.binding(() => control.matches)
    }
}
