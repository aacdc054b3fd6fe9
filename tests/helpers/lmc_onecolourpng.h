#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <zlib.h>

namespace lmconecolourpng {

inline void putChunk(QFile &f, const char *type, const QByteArray &data) {
    QByteArray head(4, '\0');
    qToBigEndian(quint32(data.size()), head.data());
    f.write(head);
    const QByteArray body = QByteArray(type, 4) + data;
    f.write(body);
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    f.write(crc);
}

} // namespace lmconecolourpng

// Writes a PNG of side x side pixels of one colour, deflated a row at a time: the first
// row holds the colour, every other one says "as the row above", so that the file is
// about a thousandth of what it decodes to (20000 x 20000: 1.2 MB for 1.6 GB) and the
// writer never holds the picture.
inline bool lmcWriteOneColourPng(const QString &path, int side, const QColor &colour) {
    using namespace lmconecolourpng;
    QFile f(path);
    if(side < 1 || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 8; // bits a sample
    header[9] = 2; // RGB
    putChunk(f, "IHDR", header);

    z_stream z{};
    if(deflateInit2(&z, 9, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
        return false;
    QByteArray first(1 + 3 * side, '\0');
    for(int x = 0; x < side; ++x) {
        first[1 + 3 * x] = char(colour.red());
        first[2 + 3 * x] = char(colour.green());
        first[3 + 3 * x] = char(colour.blue());
    }
    QByteArray up(1 + 3 * side, '\0');
    up[0] = 2; // the filter "up"
    QByteArray idat;
    QByteArray out(1 << 16, Qt::Uninitialized);
    auto feed = [&](const QByteArray &row, int flush) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        z.avail_in = uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            idat.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while(z.avail_out == 0);
    };
    feed(first, side == 1 ? Z_FINISH : Z_NO_FLUSH);
    for(int y = 1; y < side; ++y)
        feed(up, y + 1 == side ? Z_FINISH : Z_NO_FLUSH);
    deflateEnd(&z);
    putChunk(f, "IDAT", idat);
    putChunk(f, "IEND", QByteArray());
    return f.error() == QFile::NoError;
}

// An SVG of side x side whose one picture is written into it: the PNG's bytes as a
// data: address.
inline QByteArray lmcSvgAroundPicture(const QByteArray &png, int side) {
    const QByteArray s = QByteArray::number(side);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + s + "\" height=\"" + s +
           "\"><image x=\"0\" y=\"0\" width=\"" + s + "\" height=\"" + s + "\" xlink:href=\"data:image/png;base64," + png.toBase64() +
           "\"/></svg>";
}
