import QtQuick
import Lumento

// A section heading: line, title and help paragraph. In compact mode the paragraph
// folds away and a help icon before the title carries it as its tool tip.
Column {
    id: sub_top

    property string title: ""
    property string helptext: ""
    property bool noIndent: false
    property bool showLineAbove: true

    readonly property bool compact: LMCSettings.generalCompactSettings
    // Read here, not inside the paragraph's width: a first look at the constants while
    // a width is being worked out is reported as a binding loop.
    readonly property int _textMaxLength: LMCConstants.displayTextMaxLength
    // Only a switch of compact mode slides; a re-wrap or a first layout takes
    // effect at once, or an animation begun before the window draws stays stale.
    readonly property bool _animate: !LMCSettings.generalDisableAllAnimations && foldTimer.running
    onCompactChanged: foldTimer.restart()

    Timer {
        id: foldTimer
        interval: 250
    }

    x: noIndent ? 0 : -spacer.indentation
    width: (parent ? parent.width : 0) - x
    spacing: 5

    LMSettingSpacer {
        id: spacer
        visible: false
    }

    LMSettingsSeparator {
        visible: sub_top.showLineAbove
        width: sub_top.width
    }

    Row {
        Item {
            id: iconholder
            height: titletxt.height * 0.9
            anchors.verticalCenter: parent.verticalCenter
            width: (sub_top.compact && sub_top.title !== "") ? height : 0
            clip: true
            Behavior on width {
                enabled: sub_top._animate
                NumberAnimation { duration: 200 }
            }

            LMButtonIcon {
                id: helpicon
                width: iconholder.height
                height: iconholder.height
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/help.svg"
                cursorShape: Qt.WhatsThisCursor
                // the tip is rich text: line breaks must become tags to survive
                tooltip: sub_top.helptext.replace(/\n/g, "<br>")
            }
        }

        Item {
            width: sub_top.compact ? 10 : 0
            height: 1
            Behavior on width {
                enabled: sub_top._animate
                NumberAnimation { duration: 200 }
            }
        }

        LMTextXL {
            id: titletxt
            text: sub_top.title
            font.capitalization: Font.SmallCaps
            font.weight: LMCLook.fontWeightBold
        }
    }

    Item {
        width: 1
        height: 5
    }

    Item {
        id: helpholder
        width: sub_top.width
        height: (sub_top.compact || sub_top.helptext === "") ? 0 : helptxt.height
        clip: true
        Behavior on height {
            enabled: sub_top._animate
            NumberAnimation { duration: 200 }
        }

        LMText {
            id: helptxt
            width: Math.min(helpholder.width - 20, sub_top._textMaxLength)
            visible: text !== ""
            text: sub_top.helptext
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }
}
