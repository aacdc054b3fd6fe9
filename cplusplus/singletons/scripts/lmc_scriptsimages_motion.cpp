#include "lmc_scriptsimages.h"

#include "images/lmc_imagehandler.h"
#include "images/lmc_svgsafe.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "other/lmc_exiv2.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <array>
#include <cstring>
#include <exception>

namespace {

// Used when the image reader's allocation limit is switched off.
constexpr qint64 kFallbackAllocationLimit = qint64(1024) * 1024 * 1024;

// The photo's XMP data; false (logged) when Exiv2 cannot open or read the file.
bool readXmp(const QString &path, Exiv2::XmpData &xmp) {

    Exiv2::Image::AutoPtr image = LMCExiv2::openWithMetadata(path);
    if(image.get() == nullptr)
        return false;

    try {
        xmp = image->xmpData();
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read xmp metadata:" << e.what();
        return false;
    }
    return true;
}

// group and tag of one datum of the XMP family; false for any other family
bool xmpNames(const Exiv2::Xmpdatum &d, std::string &group, std::string &tag) {
    try {
        if(std::strcmp(d.familyName(), "Xmp") != 0)
            return false;
        group = d.groupName();
        tag = d.tagName();
        return true;
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read xmp metadata:" << e.what();
        return false;
    }
}

bool acceptedBrand(const char *p) {
    static const std::array<const char *, 6> brands = {"mp42", "mp41", "isom", "iso2", "avc1", "M4V "};
    for(const char *b : brands)
        if(std::memcmp(p, b, 4) == 0)
            return true;
    return false;
}

// Offset of the first "ftyp" box with a sane size and an MP4 brand, or -1. A HEIF
// photo's own box is passed over by its brand.
qint64 findEmbeddedVideo(const uchar *data, qint64 size) {
    for(qint64 i = 0; i < size - 12; ++i) {
        if(std::memcmp(data + i + 4, "ftyp", 4) != 0)
            continue;
        const qint64 boxSize = qFromBigEndian<quint32>(data + i);
        if(boxSize < 8 || boxSize > size - i)
            continue;
        if(acceptedBrand(reinterpret_cast<const char *>(data + i + 8)))
            return i;
    }
    return -1;
}

QString motionPhotoTarget(const QString &path) {
    const size_t hash = qHash(path, 0);
    return LMCConfigFiles::get().cacheDir() + QStringLiteral("/motionphotos/") + QString::number(quint64(hash)) +
           QStringLiteral(".mp4");
}

} // namespace

int LMCScriptsImages::isMotionPhoto(QString path) {

    qDebug() << "args: path =" << path;

    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if(suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg") && suffix != QLatin1String("heic") &&
       suffix != QLatin1String("heif"))
        return 0;

    LMCSettingsCPP &settings = LMCSettingsCPP::get();

    // names are case-sensitive here: the camera's own capitals are as common as not
    if(settings.getFiletypesLoadAppleLivePhotos()) {
        const QString stem = info.absolutePath() + QLatin1Char('/') + info.baseName();
        if(QFileInfo::exists(stem + QStringLiteral(".mov")) || QFileInfo::exists(stem + QStringLiteral(".MOV")))
            return 1;
    }

    if(!settings.getFiletypesLoadMotionPhotos())
        return 0;

    Exiv2::XmpData xmp;
    if(!readXmp(path, xmp))
        return 0;

    try {
        for(const Exiv2::Xmpdatum &d : xmp) {
            std::string group, tag;
            if(!xmpNames(d, group, tag) || group != "GCamera")
                continue;
            if(tag == "MotionPhoto" && d.toString() == "1")
                return 2;
            if(tag == "MicroVideo" && d.toString() == "1")
                return 3;
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read xmp metadata:" << e.what();
    }
    return 0;
}

QString LMCScriptsImages::extractMotionPhoto(QString path) {

    qDebug() << "args: path =" << path;

    const QFileInfo photoInfo(path);
    if(!photoInfo.exists() || photoInfo.isDir())
        return QString();

    // an extract older than the photo belongs to an earlier version of it
    const QString target = motionPhotoTarget(path);
    const QFileInfo targetInfo(target);
    if(targetInfo.isFile() && targetInfo.lastModified() >= photoInfo.lastModified())
        return target;

    QFile photo(path);
    if(!photo.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open file for reading";
        return QString();
    }

    const qint64 size = photo.size();
    if(size < 16) {
        qWarning() << "File too small to contain embedded video";
        return QString();
    }

    uchar *data = photo.map(0, size);
    if(data == nullptr) {
        qWarning() << "Failed to memory-map file";
        return QString();
    }
    const qint64 offset = findEmbeddedVideo(data, size);
    photo.unmap(data);

    if(offset < 0) {
        qWarning() << "no embedded MP4 video found";
        return QString();
    }

    if(!QDir().mkpath(targetInfo.absolutePath()) || !photo.seek(offset)) {
        qWarning() << "failed to seek to video offset";
        return QString();
    }

    // written under a temporary name and renamed when complete: a crash mid-copy
    // leaves no half video that a later call would take for the extract
    QSaveFile out(target);
    if(!out.open(QIODevice::WriteOnly)) {
        qWarning() << "failed to create output video file:" << target;
        return QString();
    }

    constexpr qint64 chunkSize = 1048576;
    while(!photo.atEnd()) {
        const QByteArray chunk = photo.read(chunkSize);
        if(chunk.isEmpty()) {
            qWarning() << "error reading input file";
            out.cancelWriting();
            return QString();
        }
        if(out.write(chunk) != chunk.size()) {
            qWarning() << "error writing output file";
            out.cancelWriting();
            return QString();
        }
    }
    if(!out.commit()) {
        qWarning() << "error writing output file";
        return QString();
    }

    qDebug() << "extracted motion video to:" << target;
    return target;
}

QString LMCScriptsImages::drawnSphereFile(const QString &path) {
    QSize full;
    QString error;
    const QImage drawn = LMCImageHandler::get().getImageWithPlugin(QStringLiteral("qt"), path, QSize(), full, error);
    const QString folder = LMCConfigFiles::get().cacheDir() + QStringLiteral("/sphere");
    if(drawn.isNull() || !QDir().mkpath(folder)) {
        qWarning().noquote() << "unable to draw the SVG for a sphere:" << path << error.trimmed();
        return QString();
    }
    const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName() + QStringLiteral(".png");
    QSaveFile out(target);
    if(!out.open(QIODevice::WriteOnly) || !drawn.save(&out, "png") || !out.commit()) {
        qWarning() << "unable to write the sphere of an SVG:" << target;
        return QString();
    }
    return target;
}

bool LMCScriptsImages::isPhotoSphere(QString path) {

    qDebug() << "args: path =" << path;

    Exiv2::XmpData xmp;
    if(!readXmp(path, xmp))
        return false;

    try {
        for(const Exiv2::Xmpdatum &d : xmp) {
            std::string group, tag;
            if(xmpNames(d, group, tag) && group == "GPano" && tag == "ProjectionType" &&
               d.toString() == "equirectangular")
                return true;
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read xmp metadata:" << e.what();
    }
    return false;
}

QString LMCScriptsImages::prepareSphereFile(QString path) {
    qDebug() << "args: path =" << path;
    const qint64 mb = QImageReader::allocationLimit();
    return prepareSphereFile(path, getMaxTextureLimit(), mb > 0 ? qint64(mb) * 1024 * 1024 : kFallbackAllocationLimit);
}

QUrl LMCScriptsImages::sphereTextureUrl(QString path) {
    if(path.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(prepareSphereFile(path));
}

QString LMCScriptsImages::prepareSphereFile(const QString &path, int textureLimit, qint64 allocationLimit) {

    // The texture is read by Qt's own reader, whose SVG reader would follow what the
    // drawing names: an SVG, by any name, goes as the picture the Qt plug-in draws.
    if(LMCSvgSafe::isSvgFormat(QImageReader(path).format()))
        return drawnSphereFile(path);

    Exiv2::XmpData xmp;
    if(!readXmp(path, xmp) || xmp.empty())
        return path;

    int croppedW = 0, croppedH = 0, fullW = 0, fullH = 0;
    try {
        for(const Exiv2::Xmpdatum &d : xmp) {
            std::string group, tag;
            if(!xmpNames(d, group, tag) || group != "GPano")
                continue;
            // a text that is no number, or one past int, counts as missing
            const int value = QString::fromStdString(d.toString()).trimmed().toInt();
            if(tag == "CroppedAreaImageWidthPixels")
                croppedW = value;
            else if(tag == "CroppedAreaImageHeightPixels")
                croppedH = value;
            else if(tag == "FullPanoWidthPixels")
                fullW = value;
            else if(tag == "FullPanoHeightPixels")
                fullH = value;
        }
    } catch(const std::exception &e) {
        qDebug() << "ERROR: Unable to read xmp metadata:" << e.what();
        return path;
    }

    if(croppedW < 1 || croppedH < 1 || fullW < 1 || fullH < 1)
        return path;
    if(croppedW >= fullW - 10 && croppedH >= fullH - 10)
        return path;

    // The sizes come from the file: the texture is scaled into what the graphics
    // back end takes, and a panorama too large to allocate even then is left as it is.
    double factor = 1.0;
    if(textureLimit > 0 && qMax(fullW, fullH) > textureLimit)
        factor = double(textureLimit) / qMax(fullW, fullH);
    const QSize texture(qMax(1, int(fullW * factor)), qMax(1, int(fullH * factor)));
    if(qint64(texture.width()) * texture.height() * 4 > allocationLimit) {
        qWarning() << "panorama of" << fullW << "x" << fullH << "too large to pad:" << path;
        return path;
    }

    QImageReader reader(path);
    QSize photoSize = reader.size();
    if(factor < 1.0 && photoSize.isValid()) {
        photoSize = QSize(qMax(1, int(photoSize.width() * factor)), qMax(1, int(photoSize.height() * factor)));
        reader.setScaledSize(photoSize);
    }
    const QImage photo = reader.read();
    if(photo.isNull()) {
        qWarning() << "unable to read photo sphere:" << reader.errorString();
        return path;
    }

    QImage padded(texture, QImage::Format_RGB32);
    if(padded.isNull()) {
        qWarning() << "unable to allocate texture of size" << texture;
        return path;
    }
    padded.fill(Qt::transparent);
    {
        // centred, whatever offsets the metadata holds
        QPainter painter(&padded);
        const int x = int((fullW - croppedW) / 2 * factor);
        const int y = int((fullH - croppedH) / 2 * factor);
        painter.drawImage(x, y, photo);
    }

    const QString folder = LMCConfigFiles::get().cacheDir() + QStringLiteral("/sphere");
    if(!QDir().mkpath(folder))
        return path;

    // replaced in one rename: a view still showing the old texture never reads half a file
    const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName();
    QSaveFile out(target);
    if(!out.open(QIODevice::WriteOnly)) {
        qWarning() << "unable to write padded sphere:" << target;
        return path;
    }
    QImageWriter writer(&out, QFileInfo(path).suffix().toLower().toLatin1());
    if(!writer.write(padded) || !out.commit()) {
        qWarning() << "unable to write padded sphere:" << target << writer.errorString();
        out.cancelWriting();
        return path;
    }
    return target;
}
