import QtQuick
import Lumento

// A menu entry with a check box that shows one switch of the settings and flips it.
// After each change the entry follows the setting again, also when it changes elsewhere.
LMMenuItem {
    id: entry

    property string setting: ""

    // the entry itself wrote the setting (and nothing else did)
    signal written(bool value)

    checkable: true
    checked: setting !== "" && LMCSettings[setting] === true

    onCheckedChanged: {
        if (setting === "")
            return
        if (LMCSettings[setting] !== checked) {
            LMCSettings[setting] = checked
            written(checked)
        }
        checked = Qt.binding(() => entry.setting !== "" && LMCSettings[entry.setting] === true)
    }
}
