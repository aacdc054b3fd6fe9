import QtQuick
import Lumento

// A menu entry that stands for one value of a setting: checked while the setting holds
// it, writing it when picked. A click on the checked entry writes nothing, and the
// entry stays checked.
LMMenuItem {
    id: entry

    property string setting: ""
    property var value
    // whether the setting names this entry's value
    property bool matches: setting !== "" && LMCSettings[setting] === value

    checkable: true
    checked: matches

    // A click on a radio entry sets it checked even while it is, which ends the binding
    // without a change to answer: the mark follows the setting through this as well.
    onMatchesChanged: checked = matches

    onCheckedChanged: {
        if (setting === "")
            return
        // only a click checks an entry whose value the setting does not name
        if (checked && !matches)
            LMCSettings[setting] = value
        if (checked !== matches)
            checked = matches
    }
}
