#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QColorSpace>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtEndian>

// Fixture files that no writer here makes: a PNG whose header claims any size, and a
// JPEG carrying an Exif orientation and an embedded colour profile.

inline quint32 lmcTestCrc32(const QByteArray &data) {
    quint32 crc = 0xFFFFFFFFu;
    for(const char c : data) {
        crc ^= quint8(c);
        for(int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray lmcTestPngChunk(const char *type, const QByteArray &data) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(lmcTestCrc32(body), crc.data());
    return out + body + crc;
}

// A valid header of w x h RGBA pixels followed by a few bytes of image data.
inline QByteArray lmcTestForgedPng(quint32 w, quint32 h, char bitDepth = 8) {
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(w, ihdr.data());
    qToBigEndian<quint32>(h, ihdr.data() + 4);
    ihdr[8] = bitDepth;
    ihdr[9] = 6; // RGBA
    static const char idat[] = "\x78\x9c\x63\x00\x00\x00\x01\x00\x01";
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + lmcTestPngChunk("IHDR", ihdr) +
           lmcTestPngChunk("IDAT", QByteArray(idat, sizeof(idat) - 1)) + lmcTestPngChunk("IEND", QByteArray());
}

inline QByteArray lmcTestJpegSegment(quint8 marker, const QByteArray &payload) {
    QByteArray s(4, '\0');
    s[0] = char(0xFF);
    s[1] = char(marker);
    qToBigEndian<quint16>(quint16(payload.size() + 2), s.data() + 2);
    return s + payload;
}

// A w x h JPEG (as stored) filled with colour, with the top-left quarter red, tagged
// with the Exif orientation and, when valid, the colour space's ICC profile.
inline QByteArray lmcTestTaggedJpeg(int w, int h, const QColor &colour, quint16 orientation, const QColorSpace &space) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w / 2, h / 2), Qt::red);
    p.end();
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 95);

    // Exif: a big-endian TIFF header and one IFD entry, the orientation (a SHORT)
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\0\0\0\0\0\0\0", 32);
    qToBigEndian<quint16>(orientation, exif.data() + 6 + 18);
    QByteArray segments = lmcTestJpegSegment(0xE1, exif);
    if(space.isValid())
        segments += lmcTestJpegSegment(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + space.iccProfile());
    // after the JFIF segment, which comes first
    const int afterApp0 = 4 + qFromBigEndian<quint16>(jpeg.constData() + 4);
    jpeg.insert(afterApp0, segments);
    return jpeg;
}

// Which quarter of a picture is red ("TL", "TR", "BL", "BR"), "?" when not exactly one:
// where the red corner of a tagged fixture went after turning.
inline QString lmcTestRedQuarter(const QImage &img) {
    QStringList red;
    const int w = img.width(), h = img.height();
    const QList<QPair<QString, QPoint>> centres = {
        {"TL", {w / 4, h / 4}}, {"TR", {3 * w / 4, h / 4}}, {"BL", {w / 4, 3 * h / 4}}, {"BR", {3 * w / 4, 3 * h / 4}}};
    for(const auto &[name, at] : centres) {
        const QRgb c = img.pixel(at);
        if(qRed(c) > 150 && qBlue(c) < 120)
            red << name;
    }
    return red.size() == 1 ? red.first() : QStringLiteral("?");
}
