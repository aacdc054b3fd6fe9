#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <exiv2/exiv2.hpp>

#include "lmc_testasnobody.h"

#include <sys/stat.h>
#include <unistd.h>

// Metadata fixtures written and read with Exiv2 itself, in place.

// A small photo of distinct pixels in the given format ("JPEG", "PNG", ...).
inline QByteArray lmcTestPhoto(const char *format) {
    QImage img(24, 16, QImage::Format_RGB32);
    for(int y = 0; y < img.height(); ++y)
        for(int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 10, y * 15, 255 - x * 5));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// The start of a file of each kind Exiv2 reads with a video parser, as small as the
// damaged files that make those parsers loop or abort.
inline QList<QPair<QString, QByteArray>> lmcTestVideoKinds() {
    const auto box = [](const char *type, const QByteArray &payload) {
        const quint32 n = quint32(8 + payload.size());
        QByteArray b;
        for(int shift : {24, 16, 8, 0})
            b.append(char((n >> shift) & 0xff));
        return b + QByteArray(type, 4) + payload;
    };
    const QByteArray zeros(100, '\0');
    const QByteArray movieHeader = box("mvhd", QByteArray(12, '\0') + QByteArray::fromHex("000003e800001388") + QByteArray(80, '\0'));
    return {
        {"avi", QByteArray("RIFF\0\0\0\0AVI LIST", 16) + zeros},
        {"wav", QByteArray("RIFF\x64\0\0\0WAVEfmt ", 16) + zeros},
        {"matroska", QByteArray::fromHex("1a45dfa3") + zeros},
        {"quicktime", box("ftyp", QByteArray("qt  \0\0\0\0qt  ", 12)) + box("moov", movieHeader)},
        {"quicktime without type box", box("moov", movieHeader) + zeros},
        {"asf", QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c") + zeros},
    };
}

// Sets "Exif.*", "Iptc.*" and "Xmp.*" keys to the values given as text.
inline bool lmcTestSetTags(const QString &path, const QMap<QString, QString> &tags) {
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        for(auto it = tags.cbegin(); it != tags.cend(); ++it) {
            const std::string key = it.key().toStdString();
            const std::string value = it.value().toStdString();
            if(it.key().startsWith(QLatin1String("Exif.")))
                image->exifData()[key] = value;
            else if(it.key().startsWith(QLatin1String("Iptc.")))
                image->iptcData()[key] = value;
            else
                image->xmpData()[key] = value;
        }
        image->writeMetadata();
        return true;
    } catch(const std::exception &e) {
        qWarning() << "fixture:" << e.what();
        return false;
    }
}

// Every Exif, IPTC and XMP key of the file with its value as text; empty when
// Exiv2 cannot read the file.
inline QMap<QString, QString> lmcTestTags(const QString &path) {
    QMap<QString, QString> ret;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        for(const Exiv2::Exifdatum &d : image->exifData())
            ret.insert(QString::fromStdString(d.key()), QString::fromStdString(d.toString()));
        for(const Exiv2::Iptcdatum &d : image->iptcData())
            ret.insert(QString::fromStdString(d.key()), QString::fromStdString(d.toString()));
        for(const Exiv2::Xmpdatum &d : image->xmpData())
            ret.insert(QString::fromStdString(d.key()), QString::fromStdString(d.toString()));
    } catch(const std::exception &) {
    }
    return ret;
}

inline QByteArray lmcTestBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The permission bits, owner and group of a file (a link's target).
struct LMCTestMode {
    unsigned mode = 0;
    unsigned uid = 0;
    unsigned gid = 0;
    bool operator==(const LMCTestMode &o) const { return mode == o.mode && uid == o.uid && gid == o.gid; }
};
inline LMCTestMode lmcTestMode(const QString &path) {
    struct stat st;
    if(::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {unsigned(st.st_mode & 07777), unsigned(st.st_uid), unsigned(st.st_gid)};
}
inline char *toString(const LMCTestMode &m) {
    return qstrdup(QStringLiteral("%1 %2:%3").arg(m.mode, 4, 8, QLatin1Char('0')).arg(m.uid).arg(m.gid).toLatin1().constData());
}
