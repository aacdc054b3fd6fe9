/*
 * Builds an AVI file in memory from the inside out and writes it to disk in one go. Each frame is
 * encoded to JPEG first, because the headers need the frame count and the largest frame size
 * before they can be laid out. The small helpers append little-endian numbers and wrap data in
 * sized chunks, so every enclosing size comes from data that is already complete.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>

// A Motion-JPEG AVI made of plain JPEG frames: a video fixture that every multimedia
// back end here plays and that needs no encoder. Frame i is filled with colours[i].
namespace lmctestvideo {

inline void u32(QByteArray &b, quint32 v) {
    char c[4];
    qToLittleEndian<quint32>(v, c);
    b.append(c, 4);
}
inline void u16(QByteArray &b, quint16 v) {
    char c[2];
    qToLittleEndian<quint16>(v, c);
    b.append(c, 2);
}
// The size field counts the data without the pad byte: 701 bytes of data give a size of 701 and a
// chunk of 8 + 701 + 1 = 710 bytes. RIFF readers expect the next chunk at an even offset.
inline QByteArray chunk(const char *id, const QByteArray &data) {
    QByteArray b(id, 4);
    u32(b, quint32(data.size()));
    b += data;
    if(data.size() % 2)
        b.append('\0');
    return b;
}
inline QByteArray list(const char *type, const QByteArray &data) {
    return chunk("LIST", QByteArray(type, 4) + data);
}

} // namespace lmctestvideo

inline bool lmcWriteTestVideo(const QString &path, const QSize &size, int fps, const QList<QColor> &colours) {
    using namespace lmctestvideo;
    QList<QByteArray> frames;
    quint32 largest = 0;
    for(const QColor &c : colours) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(c);
        QByteArray jpeg;
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        // A failed encode returns before the file is opened, so whatever is at the path stays
        // untouched.
        if(!img.save(&buf, "JPEG", 90))
            return false;
        largest = qMax(largest, quint32(jpeg.size()));
        frames.append(jpeg);
    }
    const quint32 w = quint32(size.width()), h = quint32(size.height()), n = quint32(frames.size());

    QByteArray avih;
    // fps must be above zero; 25 gives 40000, and 30 is cut to 33333.
    u32(avih, 1000000 / quint32(fps)); // microseconds per frame
    u32(avih, largest * quint32(fps));
    u32(avih, 0);
    u32(avih, 0x10); // has an index
    u32(avih, n);
    u32(avih, 0);
    u32(avih, 1); // streams
    u32(avih, largest);
    u32(avih, w);
    u32(avih, h);
    for(int i = 0; i < 4; ++i)
        u32(avih, 0);

    QByteArray strh("vidsMJPG", 8);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u32(strh, 0);
    u32(strh, 1);             // scale
    u32(strh, quint32(fps));  // rate
    u32(strh, 0);
    u32(strh, n);             // length in frames
    u32(strh, largest);
    u32(strh, 0xffffffff);    // quality: default
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, quint16(w));
    u16(strh, quint16(h));

    // The fields add up to the 40 bytes announced in the first one.
    QByteArray strf;
    u32(strf, 40);
    u32(strf, w);
    u32(strf, h);
    u16(strf, 1);
    u16(strf, 24);
    strf += QByteArray("MJPG", 4);
    u32(strf, w * h * 3);
    for(int i = 0; i < 4; ++i)
        u32(strf, 0);

    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray idx1;
    for(const QByteArray &f : frames) {
        idx1 += QByteArray("00dc", 4);
        u32(idx1, 0x10); // key frame
        // Taken before the frame is appended: the first entry is 4, and after a 710-byte chunk the
        // second is 714.
        u32(idx1, quint32(movi.size() + 4)); // from the list's type
        u32(idx1, quint32(f.size()));
        movi += chunk("00dc", f);
    }

    const QByteArray riff = chunk("RIFF", QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", idx1));
    QFile file(path);
    // A short write also counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(riff) == riff.size();
}
