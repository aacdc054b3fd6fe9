#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QtEndian>

// Camera-raw fixtures: small DNG files written here, since no tool on the machine
// makes them. One scene image drives both the sensor data and the preview, so a
// developed result and a preview show the same picture.
//
// Layout (little-endian TIFF): IFD0 holds the JPEG preview (NewSubFileType 1) and the
// DNG tags, and points through SubIFDs to the raw IFD, an uncompressed 16-bit RGGB
// mosaic. Without a preview IFD0 is the raw IFD itself. The mosaic is the last thing
// in the file, so cutting the file short truncates the sensor data only.

struct LMCDngFixture {
    QImage scene;            // sampled nearest-neighbour onto the sensor and the preview
    QSize raw;               // sensor size
    QSize preview;           // JPEG preview size; empty for none
    quint16 orientation = 0; // Exif orientation in IFD0; 0 for no tag
    int jpegQuality = 90;
};

class LMCTiffIfd {

public:
    enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, SRational = 10 };

    void add(quint16 tag, Type type, quint32 count, const QByteArray &data) {
        // kept sorted by tag, as TIFF requires
        qsizetype i = 0;
        while(i < m_entries.size() && m_entries[i].tag < tag)
            ++i;
        m_entries.insert(i, Entry{tag, type, count, data});
    }
    void shorts(quint16 tag, const QList<quint16> &v) {
        QByteArray d;
        for(const quint16 s : v)
            d += le16(s);
        add(tag, Short, quint32(v.size()), d);
    }
    void longs(quint16 tag, const QList<quint32> &v) {
        QByteArray d;
        for(const quint32 l : v)
            d += le32(l);
        add(tag, Long, quint32(v.size()), d);
    }
    void bytes(quint16 tag, const QByteArray &v) { add(tag, Byte, quint32(v.size()), v); }
    void ascii(quint16 tag, const QByteArray &text) { add(tag, Ascii, quint32(text.size() + 1), text + '\0'); }
    void rationals(quint16 tag, Type type, const QList<qint32> &numerators, qint32 denominator) {
        QByteArray d;
        for(const qint32 n : numerators)
            d += le32(quint32(n)) + le32(quint32(denominator));
        add(tag, type, quint32(numerators.size()), d);
    }

    // entries, next-IFD link and the values that do not fit in an entry
    quint32 size() const {
        quint32 s = 2 + 12 * quint32(m_entries.size()) + 4;
        for(const Entry &e : m_entries)
            if(e.data.size() > 4)
                s += quint32(e.data.size() + (e.data.size() & 1));
        return s;
    }

    QByteArray serialise(quint32 at) const {
        QByteArray head = le16(quint16(m_entries.size()));
        QByteArray values;
        quint32 valueAt = at + 2 + 12 * quint32(m_entries.size()) + 4;
        for(const Entry &e : m_entries) {
            head += le16(e.tag) + le16(e.type) + le32(e.count);
            if(e.data.size() <= 4) {
                head += e.data + QByteArray(4 - e.data.size(), '\0');
            } else {
                head += le32(valueAt + quint32(values.size()));
                values += e.data;
                if(e.data.size() & 1)
                    values += '\0';
            }
        }
        return head + le32(0) + values;
    }

    static QByteArray le16(quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le32(quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }

private:
    struct Entry {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray data;
    };
    QList<Entry> m_entries;
};

inline QByteArray lmcDngPreviewJpeg(const LMCDngFixture &fixture) {
    const QImage small =
        fixture.scene.scaled(fixture.preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    small.save(&buf, "JPEG", fixture.jpegQuality);
    return jpeg;
}

// Writes the file; false when it cannot be written or the description is unusable.
inline bool lmcWriteDng(const QString &path, const LMCDngFixture &fixture) {

    if(fixture.scene.isNull() || fixture.raw.width() < 32 || fixture.raw.height() < 32)
        return false;

    const bool withPreview = !fixture.preview.isEmpty();
    const QByteArray jpeg = withPreview ? lmcDngPreviewJpeg(fixture) : QByteArray();
    const quint32 rawBytes = quint32(fixture.raw.width()) * quint32(fixture.raw.height()) * 2;

    auto rawTags = [&fixture, rawBytes](LMCTiffIfd &ifd, quint32 dataAt) {
        ifd.longs(254, {0});
        ifd.longs(256, {quint32(fixture.raw.width())});
        ifd.longs(257, {quint32(fixture.raw.height())});
        ifd.shorts(258, {16});
        ifd.shorts(259, {1});
        ifd.shorts(262, {32803}); // colour filter array
        ifd.longs(273, {dataAt});
        ifd.shorts(277, {1});
        ifd.longs(278, {quint32(fixture.raw.height())});
        ifd.longs(279, {rawBytes});
        ifd.shorts(284, {1});
        ifd.shorts(33421, {2, 2});
        ifd.bytes(33422, QByteArray("\x00\x01\x01\x02", 4)); // R G / G B
        ifd.bytes(50710, QByteArray("\x00\x01\x02", 3));
        ifd.shorts(50711, {1});
        ifd.longs(50717, {65535});
    };
    auto dngTags = [&fixture](LMCTiffIfd &ifd) {
        ifd.ascii(271, "Lumento");
        ifd.ascii(272, "Test Sensor");
        if(fixture.orientation != 0)
            ifd.shorts(274, {fixture.orientation});
        ifd.bytes(50706, QByteArray("\x01\x04\x00\x00", 4));
        ifd.bytes(50707, QByteArray("\x01\x01\x00\x00", 4));
        ifd.ascii(50708, "Lumento Test Sensor");
        // XYZ (D65) to a camera that sees in linear sRGB
        ifd.rationals(50721, LMCTiffIfd::SRational, {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570}, 10000);
        ifd.rationals(50728, LMCTiffIfd::Rational, {1, 1, 1}, 1);
        ifd.shorts(50778, {21});
    };

    // Two passes: the sizes do not depend on the offsets, so the first pass places
    // everything and the second writes the real offsets.
    quint32 subAt = 0, jpegAt = 0, rawAt = 0;
    LMCTiffIfd ifd0, sub;
    for(int pass = 0; pass < 2; ++pass) {
        ifd0 = LMCTiffIfd();
        sub = LMCTiffIfd();
        dngTags(ifd0);
        if(withPreview) {
            ifd0.longs(254, {1});
            ifd0.longs(256, {quint32(fixture.preview.width())});
            ifd0.longs(257, {quint32(fixture.preview.height())});
            ifd0.shorts(258, {8, 8, 8});
            ifd0.shorts(259, {7}); // JPEG
            ifd0.shorts(262, {6}); // YCbCr
            ifd0.longs(273, {jpegAt});
            ifd0.shorts(277, {3});
            ifd0.longs(278, {quint32(fixture.preview.height())});
            ifd0.longs(279, {quint32(jpeg.size())});
            ifd0.shorts(284, {1});
            ifd0.longs(330, {subAt});
            rawTags(sub, rawAt);
            subAt = 8 + ifd0.size();
            jpegAt = subAt + sub.size();
            rawAt = jpegAt + quint32(jpeg.size() + (jpeg.size() & 1));
        } else {
            rawTags(ifd0, rawAt);
            rawAt = 8 + ifd0.size();
        }
    }

    QFile f(path);
    if(!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray head = QByteArray("II\x2a\x00", 4) + LMCTiffIfd::le32(8) + ifd0.serialise(8);
    if(withPreview) {
        head += sub.serialise(subAt) + jpeg;
        if(jpeg.size() & 1)
            head += '\0';
    }
    if(quint32(head.size()) != rawAt || f.write(head) != head.size())
        return false;

    // RGGB: even rows red/green, odd rows green/blue; 8-bit scene values spread to 16 bits
    const QImage scene = fixture.scene.convertToFormat(QImage::Format_RGB32);
    const int w = fixture.raw.width(), h = fixture.raw.height();
    QList<int> column(w);
    for(int x = 0; x < w; ++x)
        column[x] = int(qint64(x) * scene.width() / w);
    QByteArray row(w * 2, '\0');
    for(int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(scene.constScanLine(int(qint64(y) * scene.height() / h)));
        uchar *out = reinterpret_cast<uchar *>(row.data());
        for(int x = 0; x < w; ++x) {
            const QRgb c = line[column[x]];
            const int v = (y & 1) == 0 ? ((x & 1) == 0 ? qRed(c) : qGreen(c)) : ((x & 1) == 0 ? qGreen(c) : qBlue(c));
            qToLittleEndian<quint16>(quint16(v * 257), out + 2 * x);
        }
        if(f.write(row) != row.size())
            return false;
    }
    return true;
}
