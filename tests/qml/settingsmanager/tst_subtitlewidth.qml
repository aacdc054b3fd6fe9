import QtQuick
import QtTest
import Lumento

// A page made as the first thing in a fresh engine, wider than the longest line of a
// help text: the subtitle's first look at the constants must not happen while its
// paragraph's width is being worked out (Qt reports that as a binding loop). Nothing
// else in this file may touch the constants before.
Item {
    id: root
    width: 1400
    height: 900

    Component {
        id: pageComp
        LMSetting {
            property alias subtitle: sub
            disabledAutoIndentation: true
            content: [
                LMSettingSubtitle {
                    id: sub
                    noIndent: true
                    title: "Shortcuts"
                    helptext: "A paragraph long enough to wrap at the longest line a help text may have, "
                              + "which is shorter than this page is wide, so that the bound decides its width."
                }
            ]
        }
    }

    TestCase {
        name: "SubtitleWidth"
        when: windowShown

        function test_firstPageHasNoBindingLoop() {
            failOnWarning(/Binding loop detected/)
            const p = createTemporaryObject(pageComp, root)
            verify(p !== null)
            waitForRendering(p)
            verify(p.subtitle.height > 0)
        }
    }
}
