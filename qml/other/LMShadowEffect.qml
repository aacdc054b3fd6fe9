import QtQuick
import Lumento

// A drop shadow under one item. Declared inside that item, it moves beside it and
// follows its parent, size, opacity and visibility.
LMMultiEffect {
    property Item masterItem: null

    parent: masterItem ? masterItem.parent : null
    source: masterItem
    opacity: masterItem ? masterItem.opacity : 0
    visible: masterItem ? masterItem.visible : false
    shadowEnabled: true
    shadowVerticalOffset: 5
}
