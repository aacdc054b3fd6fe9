#include "other/lmc_printplacement.h"

QRect LMCPrintPlacement::target(QSize area, QSize imageSize, int dotsPerMeterX, int dotsPerMeterY, int resolution) const {

    QSize s = imageSize;

    if(fitImagePage) {
        // smaller images keep one image pixel per printer pixel unless asked to grow
        if(area.width() < s.width() || area.height() < s.height() || enlargeSmall)
            s = s.scaled(area, Qt::KeepAspectRatio);
    } else if(scaleTo) {
        s = QSize(static_cast<int>(scaleToSizeInches.width() * resolution),
                  static_cast<int>(scaleToSizeInches.height() * resolution));
    } else if(dotsPerMeterX > 0 && dotsPerMeterY > 0) {
        constexpr double inchesPerMeter = 39.37007874015748;
        s = QSize(static_cast<int>(double(s.width()) / dotsPerMeterX * inchesPerMeter * resolution),
                  static_cast<int>(double(s.height()) / dotsPerMeterY * inchesPerMeter * resolution));
    }

    const int column = pos % 3;
    const int row = pos / 3;
    // integer halves: an image larger than the area is cut alike on both sides
    const int x = column == 1 ? (area.width() - s.width()) / 2 : column == 2 ? area.width() - s.width() : 0;
    const int y = row == 1 ? (area.height() - s.height()) / 2 : row == 2 ? area.height() - s.height() : 0;

    return QRect(QPoint(x, y), s);
}
