import QtQuick
import Lumento

// The window's one thumbnail bar. It never pops out, so it may be built in the
// background; it sits in the window's content item beside the other loaders.
Loader {
    asynchronous: true
    sourceComponent: Component {
        LMThumbnails {
            parent: LMGlobalItems.toplevelItem !== null && LMGlobalItems.toplevelItem.parent !== null
                    ? LMGlobalItems.toplevelItem.parent : null
        }
    }
}
