import QtQuick
import Lumento

// Names the group of entries below it.
LMMenuItem {
    enabled: false
    moveToRightABit: true
}
