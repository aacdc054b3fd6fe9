import QtQuick
import Lumento

// Asks what to do with a page's pending edits before the manager closes (cat "-")
// or another page opens. It only applies or forgets the edits and tells its raiser;
// the raiser closes or switches. Clicks outside its buttons reach what lies beneath.
Item {
    id: confirm_top

    property int ind: -1
    property string cat: ""
    property int catIndex: -1

    // what its box needs across: the title on one line and the three buttons in a row
    readonly property real boxWidth: Math.max(title.implicitWidth, buttons.implicitWidth)

    signal hideSettingsManager()
    signal updateTabTo(int mainCat, string subCat, int subCatIndex)

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function _done() {
        opacity = 0
        cat = ""
        ind = -1
    }

    function acceptDialog() {
        LMCNotify.settingsmanagerSendCommand("applychanges", [])
        if (cat === "-")
            hideSettingsManager()
        else
            updateTabTo(ind, cat, catIndex)
        _done()
    }

    function discardDialog() {
        if (cat === "-") {
            LMCConstants.settingsManagerSettingChanged = false
            hideSettingsManager()
        } else {
            updateTabTo(ind, cat, catIndex)
        }
        _done()
    }

    function cancelDialog() {
        _done()
    }

    Rectangle {
        anchors.fill: parent
        color: palette.alternateBase
        opacity: 0.8
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        LMTextXL {
            id: title
            objectName: "confirmtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            // breaks between its words where even the widened area is too narrow
            width: Math.min(implicitWidth, confirm_top.width - 20)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("settingsmanager", "Unsaved changes")
            font.weight: LMCLook.fontWeightBold
        }

        LMText {
            anchors.horizontalCenter: parent.horizontalCenter
            // the tab column can be narrower than the text
            width: Math.min(400, confirm_top.width - 20)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("settingsmanager", "The settings on this page have changed. Do you want to apply or discard them?")
        }

        Row {
            id: buttons
            objectName: "confirmbuttons"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            LMButton {
                text: qsTranslate("settingsmanager", "Apply")
                onClicked: confirm_top.acceptDialog()
            }
            LMButton {
                text: qsTranslate("settingsmanager", "Discard")
                onClicked: confirm_top.discardDialog()
            }
            LMButton {
                text: genericStringCancel
                onClicked: confirm_top.cancelDialog()
            }
        }
    }
}
