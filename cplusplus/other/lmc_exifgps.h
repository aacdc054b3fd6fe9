#pragma once

#include <QPointF>
#include <QString>

// GPS positions as Exif writes them: each coordinate up to three rationals "num/den"
// (degrees, minutes, seconds) separated by spaces, with its reference letter. Both the
// location store and the metadata services read them, so the conversion lives here.
// Depends on its arguments alone: safe on any thread.
namespace LMCExifGps {

// x latitude, y longitude in decimal degrees, south and west negative;
// (9999, 9999) when a coordinate has more than three components.
QPointF toDecimal(const QString &latRef, const QString &lat, const QString &lonRef, const QString &lon);

} // namespace LMCExifGps
