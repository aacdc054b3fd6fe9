#include "images/lmc_svgsafe.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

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

QByteArray sanitiseAt(const QByteArray &bytes, QString &why, int *dropped, int depth);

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

// A data: address as the renderer would decode it (the base64 after the last
// "base64,"), written anew: a raster picture as it is, an SVG made safe. Empty when it
// is to go: no base64, nothing a reader knows, or an SVG that is not safe to keep.
QString safeDataAddress(const QString &value, int *dropped, int depth) {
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
        const QByteArray inner = sanitiseAt(payload, why, dropped, depth + 1);
        if(inner.isEmpty())
            return QString();
        return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(inner.toBase64());
    }
    if(format.isEmpty())
        return QString();
    return QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(format)) + QString::fromLatin1(payload.toBase64());
}

QByteArray sanitiseAt(const QByteArray &input, QString &why, int *dropped, int depth) {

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

    auto drop = [dropped]() {
        if(dropped != nullptr)
            ++*dropped;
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
            QXmlStreamAttributes kept;
            bool hasPicture = false;
            const QXmlStreamAttributes attributes = xml.attributes();
            for(const QXmlStreamAttribute &a : attributes) {
                const QString name = a.qualifiedName().toString();
                QString value = a.value().toString();
                if(localName(name).compare(QLatin1String("href"), Qt::CaseInsensitive) == 0) {
                    const QString v = value.trimmed();
                    if(v.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
                        value = safeDataAddress(v, dropped, depth);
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

QByteArray LMCSvgSafe::sanitise(const QByteArray &bytes, QString &why, int *dropped) { return sanitiseAt(bytes, why, dropped, 0); }

QString LMCSvgSafe::load(const QString &path, QSvgRenderer &svg) {
    QFile file(path);
    if(!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Unable to open the SVG file");
    const QByteArray bytes = file.read(maxTextBytes + 1);
    if(bytes.size() > maxTextBytes)
        return QStringLiteral("The SVG is larger than %1 MB").arg(maxTextBytes >> 20);
    QString why;
    int dropped = 0;
    const QByteArray safe = sanitise(bytes, why, &dropped);
    if(!why.isEmpty())
        return why;
    if(dropped > 0)
        qWarning().noquote() << QStringLiteral("The SVG names other files, which are not read (%1 references):").arg(dropped) << path;
    svg.load(safe);
    return svg.isValid() ? QString() : invalid;
}
