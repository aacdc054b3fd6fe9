import QtQuick
import Lumento

// The bounds of the sibling-file search, shown in the shortcut list's bottom panel.
// Written at once, outside the page protocol; a control writes only its own value,
// so a stored value out of a slider's range stays until that slider moves.
Item {
    id: sibling_top

    property bool finishedSetup: false

    property alias levelsUp: levelup
    property alias levelsDown: leveldown
    property alias iterations: iterationsslider

    width: parent ? parent.width : 0
    height: col.height

    Component.onCompleted: {
        levelup.loadAndSetDefault(LMCSettings.imageviewSiblingFileMaxLevelUp)
        leveldown.loadAndSetDefault(LMCSettings.imageviewSiblingFilemaxLevelDown)
        iterationsslider.loadAndSetDefault(LMCSettings.imageviewSiblingFileMaxIterations)
        finishedSetup = true
    }

    Column {
        id: col
        width: parent.width
        spacing: 10

        LMTextS {
            x: (parent.width - width) / 2
            text: qsTranslate("settingsmanager", "Changes will be saved automatically")
        }

        LMTextL {
            font.weight: LMCLook.fontWeightBold
            text: qsTranslate("settingsmanager", "Sibling Settings")
        }

        LMText {
            width: parent.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("settingsmanager", "A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.")
        }

        Column {
            spacing: 5

            LMText {
                text: qsTranslate("settingsmanager", "Maximum number of levels up:")
            }
            LMAdvancedSlider {
                id: levelup
                minval: 0
                maxval: 20
                onValueChanged: {
                    if (sibling_top.finishedSetup)
                        LMCSettings.imageviewSiblingFileMaxLevelUp = value
                }
            }

            LMText {
                text: qsTranslate("settingsmanager", "Maximum number of levels down:")
            }
            LMAdvancedSlider {
                id: leveldown
                minval: 0
                maxval: 20
                onValueChanged: {
                    if (sibling_top.finishedSetup)
                        LMCSettings.imageviewSiblingFilemaxLevelDown = value
                }
            }

            LMText {
                text: qsTranslate("settingsmanager", "Maximum number of iterations in total:")
            }
            LMAdvancedSlider {
                id: iterationsslider
                minval: 10
                maxval: 200
                onValueChanged: {
                    if (sibling_top.finishedSetup)
                        LMCSettings.imageviewSiblingFileMaxIterations = value
                }
            }
        }
    }
}
