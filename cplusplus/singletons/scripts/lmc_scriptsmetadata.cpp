/*
 * Turns raw metadata values into text for display, and converts GPS positions between their
 * stored, readable and decimal forms. Only getExifOrientation opens a file; the other methods work
 * on the strings or numbers they are given. A value that cannot be read is mostly handed back
 * unchanged or named as invalid with its number, so the viewer still sees what the file holds. The
 * helpers in the unnamed namespace do the shared parsing of fractions, coordinates and codes.
 * Translated words are looked up at each call, so a text follows the language installed at that
 * moment.
 */
#include "lmc_scriptsmetadata.h"

#include "other/lmc_exifgps.h"
#include "other/lmc_exiv2.h"

#include "lmc_settingscpp.h"

#include <QDebug>
#include <QFile>
#include <QLocale>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <exception>
#include <numeric>

// The instance is built on the first call, and its constructor initialises Exiv2, so this happens
// before any method here can run.
LMCScriptsMetaData &LMCScriptsMetaData::get() {
    static LMCScriptsMetaData instance;
    return instance;
}

LMCScriptsMetaData::LMCScriptsMetaData() : QObject(nullptr) {
    LMCExiv2::initialise();
}

// Answers 1, the upright orientation, whenever there is nothing usable: the file does not open,
// the key is absent, the value is no number or Exiv2 throws. Callers therefore always get a value
// from 1 to 8 and need no error case.
int LMCScriptsMetaData::getExifOrientation(QString path) {

    qDebug() << "args: path =" << path;

    Exiv2::Image::AutoPtr image =
        LMCExiv2::openWithMetadata(path, false, "ERROR reading exif data (caught exception):");
    if(image.get() == nullptr)
        return 1;

    Exiv2::ExifData exif;
    try {
        exif = image->exifData();
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read exif metadata:" << e.what();
        return 1;
    }

    try {
        const Exiv2::ExifData::const_iterator it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if(it == exif.end())
            return 1;
        bool ok = false;
        const int value = QString::fromStdString(it->toString()).trimmed().toInt(&ok);
        // "6" gives 6, while "0", "9" and plain text all give 1.
        return ok && value >= 1 && value <= 8 ? value : 1;
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read exif metadata:" << e.what();
        return 1;
    }
}

namespace {

// The letters "t" of a date-time format, outside quoted text, with the brackets
// some languages put around them.
QString withoutTimeZone(const QString &format) {
    // Used for dates without an offset. "HH:mm:ss (t)" loses its t, then the empty brackets, then
    // the trailing space, and ends as "HH:mm:ss".
    QString ret;
    bool quoted = false;
    for(const QChar c : format) {
        // The quote itself is still copied below, since the result is used as a format again. In
        // "'at' HH:mm t" the t of "at" stays and only the last one goes.
        if(c == QLatin1Char('\''))
            quoted = !quoted;
        if(!quoted && c == QLatin1Char('t'))
            continue;
        ret += c;
    }
    ret.remove(QStringLiteral("()"));
    return ret.simplified();
}

// One coordinate "d/1 m/1 s/100" as degrees, minutes and seconds: 52°30'12".
QString degreeText(const QString &coordinate) {
    QStringList parts = coordinate.split(QLatin1Char(' '));
    double minutesFraction = 0;
    bool haveFraction = false;
    for(int i = 0; i < parts.size(); ++i) {
        // A reference, so the changes below land in the list that the final text is built from.
        QString &part = parts[i];
        const int slash = part.indexOf(QLatin1Char('/'));
        if(slash < 0) {
            if(part.isEmpty())
                part = QStringLiteral("0");
            continue;
        }
        bool okNum = false, okDen = false;
        const double num = part.left(slash).toDouble(&okNum);
        const double den = part.mid(slash + 1).toDouble(&okDen);
        // A part that cannot be divided stays as its raw text, such as "5/0".
        if(!okNum || !okDen || den <= 0)
            continue;
        const double quotient = num / den;
        const double whole = std::trunc(quotient);
        // fractional minutes go into the seconds
        if(i == 1 && den > 1) {
            // For "52/1 3020/100 0/1" the minutes are 30.2: 30 stays as minutes and 0.2 is kept
            // for the seconds, where it becomes 12. The result is 52°30'12".
            minutesFraction = quotient - whole;
            haveFraction = true;
        }
        part = QString::number(qint64(whole));
    }
    if(haveFraction && parts.size() >= 3)
        parts[2] = QString::number(parts[2].toDouble() + minutesFraction * 60, 'g', 6);

    // Absent minutes or seconds are shown as 0. An empty coordinate splits into one empty part,
    // which was set to "0", so it reads 0°0'0". More than three parts are returned untouched.
    switch(parts.size()) {
    case 3:
        return parts[0] + QChar(0x00B0) + parts[1] + QLatin1Char('\'') + parts[2] + QLatin1Char('"');
    case 2:
        return parts[0] + QChar(0x00B0) + parts[1] + QStringLiteral("'0\"");
    case 1:
        return parts[0] + QChar(0x00B0) + QStringLiteral("0'0\"");
    default:
        return coordinate;
    }
}

// f/28/10 and 28/10 as 2.8; anything else as it is.
QString quotientText(const QString &val) {
    if(!val.contains(QLatin1Char('/')))
        return val;
    // "f/28/10" splits into three parts and drops the "f"; "f/2.8" is left with one part and is
    // returned as it came.
    QStringList parts = val.split(QLatin1Char('/'));
    if(parts.first() == QLatin1String("f"))
        parts.removeFirst();
    if(parts.size() != 2)
        return val;
    bool okNum = false, okDen = false;
    const float num = parts[0].toFloat(&okNum);
    const float den = parts[1].toFloat(&okDen);
    // cameras store 0/0 for "unknown": no "nan" or "inf" on the panel
    if(!okNum || !okDen || den == 0)
        return val;
    // Six significant digits hide the rounding error of float, so 28/10 prints as 2.8, and 50/1
    // prints as 50.
    return QString::number(num / den, 'g', 6);
}

// A code value as a number; false (logged) when it is none.
bool readCode(const QString &val, int *code) {
    // On failure toInt also sets the code to 0, which is a valid flash and light source value, so
    // callers must check the result before they use the code.
    bool ok = false;
    *code = val.toInt(&ok);
    if(!ok)
        qWarning() << "converting" << val << "to int failed.";
    return ok;
}

} // namespace

// Date and offset are joined and parsed as one text, then printed in the long format of the
// interface language. If the parse fails, the joined raw text is returned.
QString LMCScriptsMetaData::analyzeDateTimeOriginal(QString dateTime, QString offset) {

    qDebug() << "args: dateTime =" << dateTime;
    qDebug() << "args: offset =" << offset;

    const QLocale locale(LMCSettingsCPP::get().getInterfaceLanguage());
    // one "t" reads an offset "+02:00"
    const QString format = offset.isEmpty() ? QStringLiteral("yyyy:MM:dd HH:mm:ss") : QStringLiteral("yyyy:MM:dd HH:mm:sst");
    const QDateTime parsed = locale.toDateTime(dateTime + offset, format);
    if(!parsed.isValid())
        return dateTime + offset;

    QString out = locale.dateTimeFormat(QLocale::LongFormat);
    // without an offset the zone is unknown: the local one would be a guess
    if(offset.isEmpty())
        out = withoutTimeZone(out);
    return locale.toString(parsed, out);
}

QString LMCScriptsMetaData::analyzeExposureTime(QString val) {

    qDebug() << "args: val =" << val;

    const QStringList parts = val.split(QLatin1Char('/'));
    if(parts.size() != 2)
        return val;

    bool okNum = false, okDen = false;
    const qint64 num = parts[0].toLongLong(&okNum);
    // Cuts off a unit after the number: "1/100 s" gives 100.
    const qint64 den = parts[1].section(QLatin1Char(' '), 0, 0).toLongLong(&okDen);
    // A zero or unreadable half gives "0". This also keeps zero away from the division below.
    if(!okNum || !okDen || num == 0 || den == 0)
        return QStringLiteral("0");

    // "10/1000" has the divisor 10 and becomes "1/100". Whole seconds keep their denominator:
    // "30/10" becomes "3/1".
    const qint64 divisor = std::gcd(num, den);
    return QStringLiteral("%1/%2").arg(num / divisor).arg(den / divisor);
}

QString LMCScriptsMetaData::analyzeFlash(QString val) {

    qDebug() << "args: val =" << val;

    int code = 0;
    if(!readCode(val, &code))
        return val;

    const QString yes = tr("yes");
    const QString no = tr("no");
    const QString compulsory = tr("compulsory flash mode");
    const QString autoMode = tr("auto mode");
    const QString redEye = tr("red-eye reduction mode");
    const QString detected = tr("return light detected");
    const QString notDetected = tr("return light not detected");
    // Builds "yes (compulsory flash mode, return light detected)" from a first word and a list;
    // the texts appear in the order given.
    const auto composed = [](const QString &first, const QStringList &more) {
        return first + QStringLiteral(" (") + more.join(QStringLiteral(", ")) + QLatin1Char(')');
    };

    // The codes are sums of flags: 79 is 1 for fired, 6 for light detected, 8 for compulsory and
    // 64 for red-eye. Whole values are matched here, not single flags, so a sum without a case of
    // its own ends up as invalid with its number.
    switch(code) {
    case 0:
        return no;
    case 1:
        return yes;
    case 5:
        return tr("strobe return light not detected");
    case 7:
        return tr("strobe return light detected");
    case 9:
        return composed(yes, {compulsory});
    case 13:
        return composed(yes, {compulsory, notDetected});
    case 15:
        return composed(yes, {compulsory, detected});
    case 16:
        return composed(no, {compulsory});
    case 24:
        return composed(no, {autoMode});
    case 25:
        return composed(yes, {autoMode});
    case 29:
        return composed(yes, {autoMode, notDetected});
    case 31:
        return composed(yes, {autoMode, detected});
    case 32:
        return tr("No flash function");
    case 65:
        return composed(yes, {redEye});
    case 69:
        return composed(yes, {redEye, notDetected});
    case 71:
        return composed(yes, {redEye, detected});
    case 73:
        return composed(yes, {compulsory, redEye});
    case 77:
        return composed(yes, {compulsory, redEye, notDetected});
    case 79:
        return composed(yes, {compulsory, redEye, detected});
    case 89:
        return composed(yes, {autoMode, redEye});
    case 93:
        return composed(yes, {autoMode, notDetected, redEye});
    case 95:
        return composed(yes, {autoMode, detected, redEye});
    default:
        return tr("Invalid flash") + QLatin1Char(' ') + val;
    }
}

// Compares text and skips readCode, so a value that is no number is also reported as an invalid
// scene type, not returned alone.
QString LMCScriptsMetaData::analyzeSceneCaptureType(QString val) {

    qDebug() << "args: val =" << val;

    // the text itself: "00" is no scene type
    if(val == QLatin1String("0"))
        return tr("Standard");
    if(val == QLatin1String("1"))
        return tr("Landscape");
    if(val == QLatin1String("2"))
        return tr("Portrait");
    if(val == QLatin1String("3"))
        return tr("Night Scene");
    return tr("Invalid Scene Type") + QLatin1Char(' ') + val;
}

QString LMCScriptsMetaData::analyzeFocalLength(QString val) {
    qDebug() << "args: val =" << val;
    return quotientText(val);
}

// Shares its parsing with analyzeFocalLength, so both accept a leading "f/" and return text
// without a slash unchanged.
QString LMCScriptsMetaData::analyzeFNumber(QString val) {
    qDebug() << "args: val =" << val;
    return quotientText(val);
}

QString LMCScriptsMetaData::analyzeLightSource(QString val) {

    qDebug() << "args: val =" << val;

    int code = 0;
    if(!readCode(val, &code))
        return val;

    // Codes in the gaps, such as 5 to 8 and 16, reach the default and are shown with their number.
    switch(code) {
    case 0:
        return tr("Unknown");
    case 1:
        return tr("Daylight");
    case 2:
        return tr("Fluorescent");
    case 3:
        return tr("Tungsten (incandescent light)");
    case 4:
        return tr("Flash");
    case 9:
        return tr("Fine weather");
    case 10:
        return tr("Cloudy Weather");
    case 11:
        return tr("Shade");
    case 12:
        // The colour temperature is added outside tr(), so translators see only the name and the
        // figures stay the same in each language.
        return tr("Daylight fluorescent") + QStringLiteral(" (D 5700 - 7100K)");
    case 13:
        return tr("Day white fluorescent") + QStringLiteral(" (N 4600 - 5400K)");
    case 14:
        return tr("Cool white fluorescent") + QStringLiteral(" (W 3900 - 4500K)");
    case 15:
        return tr("White fluorescent") + QStringLiteral(" (WW 3200 - 3700K)");
    case 17:
        return tr("Standard light") + QStringLiteral(" A");
    case 18:
        return tr("Standard light") + QStringLiteral(" B");
    case 19:
        return tr("Standard light") + QStringLiteral(" C");
    case 20:
        return QStringLiteral("D55");
    case 21:
        return QStringLiteral("D65");
    case 22:
        return QStringLiteral("D75");
    case 23:
        return QStringLiteral("D50");
    case 24:
        return QStringLiteral("ISO studio tungsten");
    case 255:
        return tr("Other light source");
    default:
        return tr("Invalid light source") + QLatin1Char(' ') + val;
    }
}

// A missing reference counts as north or east. The result has the form 52°30'12" N, 13°24'0" E,
// with the comma and space at which convertGPSToDecimalForOpenStreetMap splits it again.
QString LMCScriptsMetaData::analyzeGPS(QString latRef, QString lat, QString lonRef, QString lon) {

    qDebug() << "args: latRef =" << latRef;
    qDebug() << "args: lat =" << lat;
    qDebug() << "args: lonRef =" << lonRef;
    qDebug() << "args: lon =" << lon;

    if(latRef.isEmpty())
        latRef = QStringLiteral("N");
    if(lonRef.isEmpty())
        lonRef = QStringLiteral("E");
    return degreeText(lat) + QLatin1Char(' ') + latRef + QStringLiteral(", ") + degreeText(lon) + QLatin1Char(' ') + lonRef;
}

QPointF LMCScriptsMetaData::convertGPSToDecimal(QString latRef, QString lat, QString lonRef, QString lon) {
    return LMCExifGps::toDecimal(latRef, lat, lonRef, lon);
}

QString LMCScriptsMetaData::convertGPSDecimalToDegree(double lat, double lon) {

    qDebug() << "args: lat =" << lat;
    qDebug() << "args: lon =" << lon;

    // Infinity and NaN have to stop here, since casting them to an integer below would be
    // undefined.
    if(!std::isfinite(lat) || !std::isfinite(lon))
        return QStringLiteral("NaN");

    struct Dms {
        qint64 degrees;
        qint64 minutes;
        double seconds;
    };
    // Works on the absolute value; the sign survives only as the letter from reference. 52.5034
    // gives 52 degrees, then 30.204 minutes, so 30 minutes and 12.24 seconds.
    const auto dms = [](double value) {
        const double a = std::abs(value);
        Dms ret{qint64(a), 0, 0};
        const double minutes = (a - double(ret.degrees)) * 60;
        ret.minutes = qint64(minutes);
        // Rounded to thousandths before the checks below, because the rounding is what can lift
        // the seconds to 60.
        ret.seconds = std::round((minutes - double(ret.minutes)) * 60 * 1000) / 1000;
        // 59.9996 seconds are a whole minute, and 60 minutes a degree: never 5' 60"
        if(ret.seconds >= 60) {
            // Seconds carry before minutes, as this step may bring the minutes to 60: 0.99999999
            // passes through 0° 59' 60" and ends as 1° 0' 0".
            ret.seconds -= 60;
            ++ret.minutes;
        }
        if(ret.minutes >= 60) {
            ret.minutes -= 60;
            ++ret.degrees;
        }
        return ret;
    };
    const auto reference = [](double value, const char *negative, const char *positive) {
        // Exactly 0 lies on neither side and gets no letter. The letters bring their own leading
        // space, so none is left dangling in that case.
        return value < 0 ? QLatin1String(negative) : value > 0 ? QLatin1String(positive) : QLatin1String("");
    };
    const auto secondsText = [](double seconds) { return QString::number(seconds, 'g', QLocale::FloatingPointShortest); };

    const Dms a = dms(lat);
    const Dms b = dms(lon);
    // One arg call with all eight texts fills the placeholders in a single pass, so inserted text
    // is not searched for placeholders again.
    return QStringLiteral("%1\u00B0 %2' %3\"%4, %5\u00B0 %6' %7\"%8")
        .arg(QString::number(a.degrees), QString::number(a.minutes), secondsText(a.seconds), reference(lat, " S", " N"),
             QString::number(b.degrees), QString::number(b.minutes), secondsText(b.seconds), reference(lon, " W", " E"));
}

// Reads text in the form made by analyzeGPS or convertGPSDecimalToDegree; the spaces after the
// marks do no harm, as toFloat ignores them. Returns "latitude/longitude" in decimal degrees, or
// an empty string when the comma or one of the marks is missing.
QString LMCScriptsMetaData::convertGPSToDecimalForOpenStreetMap(QString gps) {

    const int comma = gps.indexOf(QStringLiteral(", "));
    if(comma < 0)
        return QString();
    const QString latText = gps.left(comma);
    const QString lonText = gps.mid(comma + 2);

    const QChar degree(0x00B0);
    const auto value = [degree](const QString &text, bool *ok) {
        const int deg = text.indexOf(degree);
        // Each search starts behind the mark before it, so degree sign, apostrophe and quote must
        // come in this order.
        const int apostrophe = text.indexOf(QLatin1Char('\''), deg + 1);
        const int quote = text.indexOf(QLatin1Char('"'), apostrophe + 1);
        *ok = deg >= 0 && apostrophe >= 0 && quote >= 0;
        if(!*ok)
            return 0.0f;
        const float degrees = text.left(deg).toFloat();
        const float minutes = text.mid(deg + 1, apostrophe - deg - 1).toFloat();
        const float seconds = text.mid(apostrophe + 1, quote - apostrophe - 1).toFloat();
        // 52°30'12" is 52 + 0.5 + 0.003333, which prints as 52.5033. The sum must stay a float:
        // the early return above is one too, and a lambda with a deduced return type needs both to
        // match.
        return degrees + minutes / 60 + seconds / 3600;
    };

    bool okLat = false, okLon = false;
    float latitude = value(latText, &okLat);
    float longitude = value(lonText, &okLon);
    if(!okLat || !okLon)
        return QString();
    // The numbers carry no sign, so the letter supplies it. Text without a letter counts as north
    // or east, which also suits the bare 0 from convertGPSDecimalToDegree.
    if(latText.contains(QLatin1Char('S')))
        latitude = -latitude;
    if(lonText.contains(QLatin1Char('W')))
        longitude = -longitude;
    return QString::number(latitude, 'g', 6) + QLatin1Char('/') + QString::number(longitude, 'g', 6);
}
