#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>

// How an image is sized and placed on a printed page, apart from any dialog.
// pos: 3 × row + column of the 3 × 3 grid, 0 top left, 4 centre, 8 bottom right.
// Neither fit nor scale-to means one image dot per dot of its own resolution.
struct LMCPrintPlacement {
    int pos = 4;
    bool fitImagePage = true;
    bool enlargeSmall = false;
    bool scaleTo = false;
    QSizeF scaleToSizeInches;

    // The rectangle of the printable area (origin at its top left, in printer pixels)
    // that the image fills. imageSize in pixels, dots per metre of the image, printer
    // resolution in dots per inch. It may reach beyond the area: the page then cuts it.
    QRect target(QSize area, QSize imageSize, int dotsPerMeterX, int dotsPerMeterY, int resolution) const;
};
