#include "lmc_scriptsimages.h"

#include "images/lmc_imagehandler.h"
#include "other/lmc_exiv2.h"
#include "other/lmc_metadatawriter.h"
#include "other/lmc_modules.h"
#include "singletons/scripts/lmc_barcodemodule.h"

#include <QDebug>
#include <QFile>
#include <QPoint>

#include <exiv2/exiv2.hpp>

#include <array>
#include <exception>
#include <string>

namespace {

// Stars from a stored percentage. Other programs write values between the table's
// (40, or 100 for five stars): each goes to the nearest number of stars.
int starsOfPercent(int percent) {
    if(percent <= 0)
        return 0;
    if(percent <= 12)
        return 1;
    if(percent <= 37)
        return 2;
    if(percent <= 62)
        return 3;
    if(percent <= 87)
        return 4;
    return 5;
}

// What a rating of so many stars stores as a percentage.
int percentOfStars(int stars) {
    static constexpr std::array<int, 6> table{0, 1, 25, 50, 75, 99};
    return table[std::size_t(stars)];
}

// A stored value as a whole number; anything else reads as 0.
template<typename Datum>
int valueOf(const Datum &d) {
    bool ok = false;
    const int v = QString::fromStdString(d.toString()).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// The metadata views ask at every step: the file's first bytes tell, its metadata is not read.
bool LMCScriptsImages::canHaveStarRating(QString path) {
    const int type = LMCExiv2::imageType(path);
    if(type < 0 || LMCExiv2::isVideoType(type))
        return false;
    try {
        return (Exiv2::ImageFactory::checkMode(type, Exiv2::mdXmp) & Exiv2::amWrite) != 0;
    } catch(const std::exception &) {
        return false;
    }
}

int LMCScriptsImages::getStarRating(QString path) {

    // the view asks before any file is shown
    if(path.isEmpty())
        return 0;

    qDebug() << "Getting star rating with Exiv2...";

    const Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(path, false);
    if(image.get() == nullptr)
        return 0;

    try {
        const Exiv2::ExifData &exif = image->exifData();
        Exiv2::ExifData::const_iterator it = exif.findKey(Exiv2::ExifKey("Exif.Image.Rating"));
        if(it != exif.end()) {
            const int stars = valueOf(*it);
            if(stars >= 0 && stars <= 5)
                return stars;
        }
        it = exif.findKey(Exiv2::ExifKey("Exif.Image.RatingPercent"));
        if(it != exif.end()) {
            const int percent = valueOf(*it);
            if(percent >= 0 && percent <= 100)
                return starsOfPercent(percent);
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read exif metadata:" << e.what();
    }

    try {
        const Exiv2::XmpData &xmp = image->xmpData();
        Exiv2::XmpData::const_iterator it = xmp.findKey(Exiv2::XmpKey("Xmp.xmp.Rating"));
        if(it != xmp.end()) {
            const int stars = valueOf(*it);
            if(stars >= 0 && stars <= 5)
                return stars;
        }
        it = xmp.findKey(Exiv2::XmpKey("Xmp.MicrosoftPhoto.Rating"));
        if(it != xmp.end()) {
            const int percent = valueOf(*it);
            if(percent >= 0 && percent <= 100)
                return starsOfPercent(percent);
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read xmp metadata:" << e.what();
    }

    return 0;
}

bool LMCScriptsImages::setStarRating(int star, QString path) {

    if(star < 0 || star > 5) {
        qWarning() << "Invalid star rating (0 <= star <= 5):" << star;
        return false;
    }
    const int percent = percentOfStars(star);

    qDebug() << "Setting star rating with Exiv2...";

    // each set is changed as a copy and put back whole, so a failure halfway leaves
    // it as it was; one set failing does not keep the other from being written
    const bool written = LMCMetadataWriter::write(path, [star, percent](Exiv2::Image &image) {
        try {
            Exiv2::ExifData exif = image.exifData();
            if(star == 0) {
                for(const char *key : {"Exif.Image.Rating", "Exif.Image.RatingPercent"}) {
                    const Exiv2::ExifData::iterator it = exif.findKey(Exiv2::ExifKey(key));
                    if(it != exif.end())
                        exif.erase(it);
                }
            } else {
                exif["Exif.Image.Rating"] = int32_t(star);
                exif["Exif.Image.RatingPercent"] = int32_t(percent);
            }
            image.setExifData(exif);
        } catch(const std::exception &e) {
            qDebug() << "ERROR: Unable to manipulate exif metadata:" << e.what();
        }
        try {
            Exiv2::XmpData xmp = image.xmpData();
            if(star == 0) {
                for(const char *key : {"Xmp.xmp.Rating", "Xmp.MicrosoftPhoto.Rating"}) {
                    const Exiv2::XmpData::iterator it = xmp.findKey(Exiv2::XmpKey(key));
                    if(it != xmp.end())
                        xmp.erase(it);
                }
            } else {
                xmp["Xmp.xmp.Rating"] = std::to_string(star);
                xmp["Xmp.MicrosoftPhoto.Rating"] = std::to_string(percent);
            }
            image.setXmpData(xmp);
        } catch(const std::exception &e) {
            qDebug() << "ERROR: Unable to manipulate xmp metadata:" << e.what();
        }
    });

    // a set that could not be changed may still say otherwise: ask the file
    return written && getStarRating(path) == star;
}

QVariantList LMCScriptsImages::getZXingData(QString path) {
    QSize fullSize;
    QString errorText;
    return getZXingData(LMCImageHandler::get().loadImage(path, QSize(-1, -1), fullSize, errorText));
}

QVariantList LMCScriptsImages::getZXingData(const QImage &source) {
    if(source.isNull())
        return {};
    const auto *m = lmcModule<LMCBarcodeModule>(QStringLiteral("lumento_module_barcodes"), QStringLiteral("no bar codes are read"));
    return m != nullptr ? m->read(source) : QVariantList();
}
