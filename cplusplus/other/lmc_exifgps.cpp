/*
 * Turns Exif coordinate texts into signed decimal degrees: each text is split into rationals,
 * summed as degrees, minutes and seconds, and then given its sign from the reference letter.
 */
#include "other/lmc_exifgps.h"

#include <QStringList>

namespace {

// "num/den" as a number; a zero denominator leaves the numerator as it is.
double rationalValue(const QString &text) {
    const int slash = text.indexOf(QLatin1Char('/'));
    if(slash < 0)
        return text.toDouble();
    const double num = text.left(slash).toDouble();
    const double den = text.mid(slash + 1).toDouble();
    return den == 0 ? num : num / den;
}

// Missing parts count as zero: "52/1 31/1 12/1" gives 52 + 31/60 + 12/3600 = 52.52, and "52/1"
// gives 52. An empty text gives 0 with ok true; only more than three parts set ok to false.
double decimal(const QString &coordinate, bool *ok) {
    QStringList parts = coordinate.split(QLatin1Char(' '));
    if(parts.size() > 3) {
        *ok = false;
        return 0.0;
    }
    while(parts.size() < 3)
        parts << QStringLiteral("0");
    *ok = true;
    return rationalValue(parts[0]) + rationalValue(parts[1]) / 60 + rationalValue(parts[2]) / 3600;
}

} // namespace

QPointF LMCExifGps::toDecimal(const QString &latRef, const QString &lat, const QString &lonRef, const QString &lon) {
    bool okLat = false, okLon = false;
    double latitude = decimal(lat, &okLat);
    double longitude = decimal(lon, &okLon);
    // callers take this for "no position"
    if(!okLat || !okLon)
        return QPointF(9999, 9999);

    // Any other letter, or none, leaves the value positive.
    if(latRef.toLower() == QLatin1String("s"))
        latitude = -latitude;
    if(lonRef.toLower() == QLatin1String("w"))
        longitude = -longitude;
    return QPointF(latitude, longitude);
}
