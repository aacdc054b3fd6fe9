import QtQuick
import Lumento

// The one tool tip that any control asks for through LMCNotify.
LMToolTip {
    id: tooltip_top

    function showToolTip(txt, pos) {
        console.debug("args: txt =", txt)
        console.debug("args: pos =", pos)
        hide()
        const p = parent.mapFromGlobal(pos.x, pos.y)
        x = p.x
        // the lower edge stays on the point while the height follows the text
        y = Qt.binding(() => p.y - tooltip_top.height)
        show(txt, 5000)
    }

    Connections {
        target: LMCNotify
        function onShowToolTip(txt, mouseXY) {
            tooltip_top.showToolTip(txt, mouseXY)
        }
        // an old request must not hide a newer tool tip
        function onHideToolTip(txt) {
            console.debug("args: txt =", txt)
            if (tooltip_top.text === txt)
                tooltip_top.hide()
        }
    }
}
