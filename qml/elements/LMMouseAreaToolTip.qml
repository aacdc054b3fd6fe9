import QtQuick
import Lumento

// The tip of an LMMouseArea, made by the area by file name the first time it shows:
// named as a type there, its control would be compiled with every area, those of the
// first image's view too.
LMToolTip {
    required property Item area

    parent: area
    text: area.text
    delay: area.delay
    x: area.tooltipReference ? area._referencedX(width) : (area.width - width) / 2
    y: area.tooltipBelow ? area.height + 5 : -height - 5
}
