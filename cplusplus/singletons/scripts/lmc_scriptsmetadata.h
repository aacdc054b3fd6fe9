#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>

// Metadata of image files: the texts the metadata panels show for raw Exif values,
// GPS positions in their several forms, the face tags stored in the XMP data and the
// Exif orientation, all read and written with Exiv2. The formatters and conversions
// depend on their arguments alone and may run on any thread.
class LMCScriptsMetaData : public QObject {

    Q_OBJECT

public:
    static LMCScriptsMetaData &get();

    LMCScriptsMetaData(const LMCScriptsMetaData &) = delete;
    LMCScriptsMetaData &operator=(const LMCScriptsMetaData &) = delete;

    // Exif value texts as Exiv2 writes them: rationals "num/den", components
    // separated by single spaces. Each returns its input when it cannot read it.

    // "yyyy:MM:dd HH:mm:ss" and an optional offset "+hh:mm", in the interface
    // language's long form; without an offset no time zone is shown.
    QString analyzeDateTimeOriginal(QString dateTime, QString offset);
    // reduced fraction: 10/1250 gives 1/125; "0" when a part is 0 or unreadable
    QString analyzeExposureTime(QString val);
    QString analyzeFlash(QString val);
    QString analyzeSceneCaptureType(QString val);
    // 28/10 gives 2.8, f/28/10 too
    QString analyzeFocalLength(QString val);
    QString analyzeFNumber(QString val);
    QString analyzeLightSource(QString val);
    // 52/1 30/1 1234/100 with "N" gives 52°30'12" N
    QString analyzeGPS(QString latRef, QString lat, QString lonRef, QString lon);

    // x latitude, y longitude in decimal degrees, south and west negative;
    // (9999, 9999) when a coordinate has more than three components.
    QPointF convertGPSToDecimal(QString latRef, QString lat, QString lonRef, QString lon);
    // 52° 30' 12.345" N, 13° 24' 0" E; "NaN" when a value is not a number
    QString convertGPSDecimalToDegree(double lat, double lon);
    // a text of analyzeGPS' form as "lat/lon" with 6 significant digits (52.5033/13.4),
    // "" when it is not of that form
    QString convertGPSToDecimalForOpenStreetMap(QString gps);

    // Face tags: six entries per face (index, x, y, width, height as fractions of
    // the image, name) in the XMP region list "Xmp.MP.RegionInfo".

    // Whether the file's XMP can be read and written; never for document pages
    // and archive members.
    bool areFaceTagsSupported(QString filename);
    // The named regions of non-zero size, by their index compared as text; every
    // entry is the text found in the file.
    QVariantList getFaceTags(QString filename);
    // Stores the faces of the list as regions 1, 2, ... (a remainder of fewer than
    // six entries is ignored). Regions the list cannot hold (unnamed, zero size,
    // without a rectangle) stay, numbered after them; all other metadata stays.
    // False, with the reason logged, when the file was left as it was.
    bool setFaceTags(QString filename, QVariantList tags);

    // "Exif.Image.Orientation", 1 to 8; 1 (upright) when the file has none, has an
    // out-of-range value or cannot be read. Safe on any thread.
    int getExifOrientation(QString path);

private:
    LMCScriptsMetaData();
};
