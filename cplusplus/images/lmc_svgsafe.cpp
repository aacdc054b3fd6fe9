#include "images/lmc_svgsafe.h"

#include "images/lmc_imagelimits.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <climits>
#include <cmath>

namespace {

const QString invalid = QStringLiteral("Error: invalid svg file");

// An SVG inside an SVG inside ...: deeper than this is no drawing anyone made.
constexpr int maxNesting = 4;

QString localName(const QString &qualified) { return qualified.section(QLatin1Char(':'), -1); }

bool isGzip(const QByteArray &bytes) { return bytes.startsWith(QByteArray("\x1f\x8b", 2)); }

// The text of gzip data, or why it is not given: damaged, or unpacking to more than
// maxTextBytes. Qt's own reader unpacks without a bound.
QByteArray unpack(const QByteArray &packed, QString &why) {
    z_stream z{};
    // 16: a gzip header, not a zlib one
    if(inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        why = QStringLiteral("Unable to unpack the compressed SVG");
        return QByteArray();
    }
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    z.avail_in = uInt(packed.size());
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    int ret = Z_OK;
    while(ret == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer.data());
        z.avail_out = uInt(buffer.size());
        ret = inflate(&z, Z_NO_FLUSH);
        if(ret != Z_OK && ret != Z_STREAM_END)
            break;
        out.append(buffer.constData(), buffer.size() - qsizetype(z.avail_out));
        if(out.size() > LMCSvgSafe::maxTextBytes) {
            inflateEnd(&z);
            why = QStringLiteral("The compressed SVG unpacks to more than %1 MB").arg(LMCSvgSafe::maxTextBytes >> 20);
            return QByteArray();
        }
        // all input taken and nothing more came out: cut short
        if(ret == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break;
    }
    inflateEnd(&z);
    if(ret != Z_STREAM_END) {
        why = QStringLiteral("The compressed SVG is damaged");
        return QByteArray();
    }
    return out;
}

// What a pass over an SVG is told and learns besides its text.
struct Pass {
    int *dropped = nullptr;
    // what the renderer decodes as it loads the result
    qint64 pictureBytes = 0;
    bool keepPictures = true;
    // the size the root declares, as an SVG drawn as a picture gets it
    QSizeF declared;
};

QByteArray sanitiseAt(const QByteArray &bytes, QString &why, Pass &pass, int depth);

// The first bytes that gzip data unpacks to, as far as the given part of it goes.
QByteArray unpackedStart(const QByteArray &packed) {
    z_stream z{};
    if(inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray out(1024, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    inflate(&z, Z_SYNC_FLUSH);
    out.truncate(out.size() - qsizetype(z.avail_out));
    inflateEnd(&z);
    return out;
}

bool startsAsMarkup(const QByteArray &head);

// A length of the root element in pixels, as the renderer converts it; 0 for none or
// one relative to what is around it.
double pixelLength(QString text) {
    text = text.trimmed();
    static const QList<QPair<QString, double>> units = {{QStringLiteral("px"), 1},     {QStringLiteral("pt"), 1.25},
                                                        {QStringLiteral("pc"), 15},    {QStringLiteral("mm"), 3.543307},
                                                        {QStringLiteral("cm"), 35.43307}, {QStringLiteral("in"), 90}};
    double factor = 1;
    for(const auto &[unit, f] : units) {
        if(text.endsWith(unit, Qt::CaseInsensitive)) {
            text.chop(unit.size());
            factor = f;
            break;
        }
    }
    bool ok = false;
    const double v = text.toDouble(&ok) * factor;
    // beyond any size a picture may have, and still a number of pixels
    return ok && v > 0 ? qMin(v, double(INT_MAX)) : 0;
}

// The size the root element declares: its width and height, else those of its view box.
QSizeF declaredSize(const QXmlStreamAttributes &attributes) {
    double w = pixelLength(attributes.value(QLatin1String("width")).toString());
    double h = pixelLength(attributes.value(QLatin1String("height")).toString());
    const QStringList box = attributes.value(QLatin1String("viewBox")).toString().simplified().replace(QLatin1Char(','), QLatin1Char(' ')).split(QLatin1Char(' '));
    if(box.size() == 4) {
        if(w <= 0)
            w = pixelLength(box.at(2));
        if(h <= 0)
            h = pixelLength(box.at(3));
    }
    // what the renderer takes when nothing is said
    return QSizeF(w > 0 ? w : 100, h > 0 ? h : 100);
}

// A data: address as the renderer would decode it (the base64 after the last
// "base64,"), written anew: a raster picture as it is, an SVG made safe. Empty when it
// is to go: no base64, nothing a reader knows, a picture whose size its header does not
// give or that is larger than a decode may be, or an SVG that is not safe to keep. The
// renderer decodes what stays as it loads the file: its cost is added to the pass.
QString safeDataAddress(const QString &value, Pass &pass, int depth) {
    const qsizetype at = value.lastIndexOf(QLatin1String("base64,"));
    if(at < 0)
        return QString();
    QByteArray payload = QByteArray::fromBase64(value.mid(at + 7).toLatin1());
    if(payload.isEmpty())
        return QString();
    QBuffer buffer(&payload);
    if(!buffer.open(QIODevice::ReadOnly))
        return QString();
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if(LMCSvgSafe::looksLikeSvg(payload) || LMCSvgSafe::isSvgFormat(format)) {
        if(depth + 1 >= maxNesting)
            return QString();
        QString why;
        Pass inner;
        inner.dropped = pass.dropped;
        const QByteArray text = sanitiseAt(payload, why, inner, depth + 1);
        if(text.isEmpty())
            return QString();
        // drawn at its own size, with the pictures in it
        const QString refusal = LMCImageLimits::refusal(qint64(std::ceil(inner.declared.width())), qint64(std::ceil(inner.declared.height())), 4);
        if(!refusal.isEmpty()) {
            qWarning().noquote() << "An SVG written into the SVG is not drawn:" << refusal;
            return QString();
        }
        pass.pictureBytes += inner.pictureBytes + qint64(std::ceil(inner.declared.width())) * qint64(std::ceil(inner.declared.height())) * 4;
        return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(text.toBase64());
    }
    if(format.isEmpty())
        return QString();
    // measured by the header; the renderer decodes every picture whole
    const QSize size = reader.size();
    if(!size.isValid()) {
        qWarning().noquote() << "A picture written into the SVG is not drawn: its size cannot be read";
        return QString();
    }
    const int bytesPerPixel = LMCImageLimits::bytesPerPixel(reader.imageFormat());
    const QString refusal = LMCImageLimits::refusal(size, bytesPerPixel);
    if(!refusal.isEmpty()) {
        qWarning().noquote() << "A picture written into the SVG is not drawn:" << refusal;
        return QString();
    }
    pass.pictureBytes += qint64(size.width()) * size.height() * bytesPerPixel;
    return QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(format)) + QString::fromLatin1(payload.toBase64());
}

QByteArray sanitiseAt(const QByteArray &input, QString &why, Pass &pass, int depth) {

    QByteArray bytes = input;
    if(isGzip(bytes)) {
        bytes = unpack(bytes, why);
        if(!why.isEmpty())
            return QByteArray();
    }
    if(bytes.size() > LMCSvgSafe::maxTextBytes) {
        why = QStringLiteral("The SVG is larger than %1 MB").arg(LMCSvgSafe::maxTextBytes >> 20);
        return QByteArray();
    }

    auto drop = [&pass]() {
        if(pass.dropped != nullptr)
            ++*pass.dropped;
    };

    // Names as written: the renderer looks attributes up by their written names
    // ("xlink:href"), and a reference counts under any prefix.
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int open = 0;
    bool rootSeen = false;
    bool rootDone = false;

    while(!rootDone && !xml.atEnd()) {
        switch(xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString element = xml.qualifiedName().toString();
            const bool picture = open > 0 && localName(element).compare(QLatin1String("image"), Qt::CaseInsensitive) == 0;
            if(open == 0)
                pass.declared = declaredSize(xml.attributes());
            QXmlStreamAttributes kept;
            bool hasPicture = false;
            const QXmlStreamAttributes attributes = xml.attributes();
            for(const QXmlStreamAttribute &a : attributes) {
                const QString name = a.qualifiedName().toString();
                QString value = a.value().toString();
                if(localName(name).compare(QLatin1String("href"), Qt::CaseInsensitive) == 0) {
                    const QString v = value.trimmed();
                    if(v.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
                        // left out, not taken out: nothing is said about it
                        if(!pass.keepPictures)
                            continue;
                        value = safeDataAddress(v, pass, depth);
                        if(value.isEmpty()) {
                            drop();
                            continue;
                        }
                        hasPicture = true;
                    } else if(picture || !v.startsWith(QLatin1Char('#'))) {
                        // a picture's name is always a file's, "#x" included
                        drop();
                        continue;
                    }
                }
                kept.append(name, value);
            }
            // a picture left without its data would only be warned about
            if(picture && !hasPicture) {
                xml.skipCurrentElement();
                break;
            }
            rootSeen = true;
            ++open;
            writer.writeStartElement(element);
            writer.writeAttributes(kept);
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            // what follows the root is no part of the drawing, junk included
            rootDone = --open == 0;
            break;
        case QXmlStreamReader::Characters:
            if(open == 0)
                break;
            if(xml.isCDATA())
                writer.writeCDATA(xml.text().toString());
            else
                writer.writeCharacters(xml.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // an xml-stylesheet instruction names a file the renderer reads
            drop();
            break;
        case QXmlStreamReader::EntityReference:
            // declared outside the file, or not at all
            drop();
            break;
        default:
            // the declaration, the document type (its entities are expanded by the
            // reader), comments
            break;
        }
    }
    if(!rootDone || !rootSeen) {
        why = invalid;
        return QByteArray();
    }
    return out;
}

} // namespace

bool LMCSvgSafe::isSvgFormat(const QByteArray &readerFormat) { return readerFormat.toLower().startsWith("svg"); }

bool LMCSvgSafe::looksLikeSvg(const QByteArray &head) {
    if(isGzip(head))
        return startsAsMarkup(unpackedStart(head));
    return startsAsMarkup(head);
}

namespace {
bool startsAsMarkup(const QByteArray &head) {
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while(i < head.size() && (head.at(i) == ' ' || head.at(i) == '\t' || head.at(i) == '\r' || head.at(i) == '\n'))
        ++i;
    return i < head.size() && head.at(i) == '<';
}
} // namespace

bool LMCSvgSafe::fileLooksLikeSvg(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && looksLikeSvg(file.read(1024));
}

QByteArray LMCSvgSafe::sanitise(const QByteArray &bytes, QString &why, int *dropped, qint64 *pictureBytes, bool keepPictures) {
    Pass pass;
    pass.dropped = dropped;
    pass.keepPictures = keepPictures;
    const QByteArray out = sanitiseAt(bytes, why, pass, 0);
    if(pictureBytes != nullptr)
        *pictureBytes = out.isEmpty() ? 0 : pass.pictureBytes;
    return out;
}

QString LMCSvgSafe::load(const QString &path, QSvgRenderer &svg, LMCDecodeReservation *pictures) {
    QFile file(path);
    if(!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Unable to open the SVG file");
    const QByteArray bytes = file.read(maxTextBytes + 1);
    if(bytes.size() > maxTextBytes)
        return QStringLiteral("The SVG is larger than %1 MB").arg(maxTextBytes >> 20);
    QString why;
    int dropped = 0;
    qint64 bytesOfPictures = 0;
    const QByteArray safe = sanitise(bytes, why, &dropped, &bytesOfPictures, pictures != nullptr);
    if(!why.isEmpty())
        return why;
    if(dropped > 0)
        qWarning().noquote() << QStringLiteral("The SVG names other files, which are not read (%1 references):").arg(dropped) << path;
    // the renderer decodes them as it loads
    if(pictures != nullptr && bytesOfPictures > 0) {
        *pictures = LMCDecodeBudget::get().reserve(bytesOfPictures, why);
        if(!why.isEmpty())
            return why;
    }
    svg.load(safe);
    return svg.isValid() ? QString() : invalid;
}
