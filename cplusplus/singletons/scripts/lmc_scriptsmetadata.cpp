#include "lmc_scriptsmetadata.h"

#include "other/lmc_exiv2.h"

#include <QDebug>
#include <QFile>

#include <exiv2/exiv2.hpp>

#include <exception>

LMCScriptsMetaData &LMCScriptsMetaData::get() {
    static LMCScriptsMetaData instance;
    return instance;
}

LMCScriptsMetaData::LMCScriptsMetaData() : QObject(nullptr) {
    LMCExiv2::initialise();
}

int LMCScriptsMetaData::getExifOrientation(QString path) {

    qDebug() << "args: path =" << path;

    Exiv2::Image::AutoPtr image;
    try {
        image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if(image.get() == nullptr)
            return 1;
        image->readMetadata();
    } catch(const Exiv2::AnyError &e) {
        if(e.code() == Exiv2::kerFileContainsUnknownImageType)
            qDebug() << "ERROR reading exif data (caught exception):" << e.what();
        else
            qWarning() << "ERROR reading exif data (caught exception):" << e.what();
        return 1;
    } catch(const std::exception &e) {
        qWarning() << "ERROR reading exif data (caught exception):" << e.what();
        return 1;
    }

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
        return ok && value >= 1 && value <= 8 ? value : 1;
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read exif metadata:" << e.what();
        return 1;
    }
}
