#include "images/provider/lmc_thumbnailcache.h"

#include "other/lmc_helper.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QUrl>

#include <array>
#include <zlib.h>
#include <utility>

namespace {


const QString keyUri = QStringLiteral("Thumb::URI");
const QString keyMTime = QStringLiteral("Thumb::MTime");
const QString keyMimetype = QStringLiteral("Thumb::Mimetype");
const QString keySize = QStringLiteral("Thumb::Size");

constexpr QFile::Permissions folderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions fileMode = QFile::ReadOwner | QFile::WriteOwner;

bool isPageOrMember(const QString &path) {
    return path.contains(LMCHelper::pdfMarker) || path.contains(LMCHelper::archiveMarker);
}

// Creates the missing folders of the path, each 0700 whatever the umask; folders
// that already exist are left as they are.
bool makePrivateFolder(const QString &folder) {
    const QString dir = QDir::cleanPath(folder);
    const QFileInfo info(dir);
    if(info.isDir())
        return true;
    const QString parent = info.path();
    if(parent != dir && !makePrivateFolder(parent))
        return false;
    if(!QDir().mkdir(dir, folderMode))
        return QFileInfo(dir).isDir(); // another thread was quicker
    return QFile::setPermissions(dir, folderMode);
}

// One writer per cache file: striped, so that unrelated files rarely wait on each other.
QMutex &lockFor(const QString &file) {
    static std::array<QMutex, 64> locks;
    return locks[qHash(file) % locks.size()];
}

quint32 crc32Of(const QByteArray &data) {
    return quint32(::crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

void appendBigEndian(QByteArray &out, quint32 v) {
    out.append(static_cast<char>(v >> 24));
    out.append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v));
}

quint32 readBigEndian(const QByteArray &in, qsizetype pos) {
    const auto b = [&](qsizetype i) { return static_cast<quint32>(static_cast<quint8>(in.at(pos + i))); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

void appendChunk(QByteArray &out, const QByteArray &type, const QByteArray &data) {
    appendBigEndian(out, static_cast<quint32>(data.size()));
    const QByteArray body = type + data;
    out.append(body);
    appendBigEndian(out, crc32Of(body));
}

// tEXt holds Latin-1 only; anything else (a member name in another script) goes
// into an uncompressed iTXt as UTF-8.
QByteArray textChunk(const QString &key, const QString &value, QByteArray &type) {
    bool latin1 = true;
    for(const QChar c : value) {
        const char16_t u = c.unicode();
        if(u > 0xFF || (u < 0x20 && u != '\n') || (u >= 0x7F && u < 0xA0)) {
            latin1 = false;
            break;
        }
    }
    QByteArray data = key.toLatin1();
    data.append('\0');
    if(latin1) {
        type = QByteArrayLiteral("tEXt");
        data.append(value.toLatin1());
    } else {
        type = QByteArrayLiteral("iTXt");
        data.append('\0'); // not compressed
        data.append('\0'); // method
        data.append('\0'); // no language
        data.append('\0'); // no translated key
        data.append(value.toUtf8());
    }
    return data;
}

// Qt writes the text of a QImage sorted by key and compresses the longer values;
// readers of the shared folders expect plain chunks in the usual order before the
// pixels, so the text goes in by hand, after the header chunk.
QByteArray encodePng(const QImage &image, const QList<std::pair<QString, QString>> &keys, QString &error) {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // zlib's fastest level: a quarter of the default level's time for about a
        // tenth more bytes; writing was a third of making a thumbnail
        writer.setQuality(80);
        if(!writer.write(image)) {
            error = writer.errorString();
            return {};
        }
    }
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if(!png.startsWith(signature)) {
        error = QStringLiteral("the PNG writer gave no PNG");
        return {};
    }

    QByteArray out = signature;
    qsizetype pos = signature.size();
    while(pos + 12 <= png.size()) {
        const qsizetype length = readBigEndian(png, pos);
        const qsizetype whole = 12 + length;
        if(pos + whole > png.size())
            break;
        const QByteArray type = png.mid(pos + 4, 4);
        // the decoded original's own text must not pass for our keys
        if(type != "tEXt" && type != "zTXt" && type != "iTXt")
            out.append(png.constData() + pos, whole);
        if(type == "IHDR") {
            for(const auto &[key, value] : keys) {
                QByteArray textType;
                const QByteArray data = textChunk(key, value, textType);
                appendChunk(out, textType, data);
            }
        }
        pos += whole;
    }
    if(pos != png.size()) {
        error = QStringLiteral("the PNG writer gave a damaged PNG");
        return {};
    }
    return out;
}

// A compressed text value. The keys that matter are short numbers: a big stream is
// no thumbnail key and is not inflated at all.
QByteArray inflateText(const QByteArray &stream) {
    if(stream.size() > 1024)
        return {};
    // qUncompress wants the expected size in front; it grows past a short guess
    QByteArray packed(4, '\0');
    packed[3] = char(64);
    return qUncompress(packed + stream);
}

// The text keys of a PNG, by our own reading: QImageReader::text() cuts keys at
// their first colon, so it never finds "Thumb::MTime". Chunks with a bad checksum
// are skipped, as libpng does with damaged ancillary chunks.
QHash<QString, QString> readKeys(const QByteArray &png) {
    QHash<QString, QString> keys;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if(!png.startsWith(signature))
        return keys;
    qsizetype pos = signature.size();
    while(pos + 12 <= png.size()) {
        const qsizetype length = readBigEndian(png, pos);
        if(length > png.size() - pos - 12)
            break;
        const QByteArray type = png.mid(pos + 4, 4);
        if(type == "IEND")
            break;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        const QByteArray data = text ? png.mid(pos + 8, length) : QByteArray();
        const qsizetype nul = data.indexOf('\0');
        if(text && nul > 0 && crc32Of(png.mid(pos + 4, length + 4)) == readBigEndian(png, pos + 8 + length)) {
            const QString key = QString::fromLatin1(data.left(nul));
            if(type == "tEXt") {
                keys.insert(key, QString::fromLatin1(data.mid(nul + 1)));
            } else if(type == "zTXt") {
                // after the key: the method byte, then the stream
                keys.insert(key, QString::fromLatin1(inflateText(data.mid(nul + 2))));
            } else {
                // after the key: compressed flag, method, language, translated key
                const qsizetype language = data.indexOf('\0', nul + 3);
                const qsizetype translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
                if(translated >= 0) {
                    const QByteArray value = data.mid(translated + 1);
                    keys.insert(key, QString::fromUtf8(data.at(nul + 1) != 0 ? inflateText(value) : value));
                }
            }
        }
        pos += 12 + length;
    }
    return keys;
}

// Far above any thumbnail; a bigger file in the folder is not one of ours to decode.
constexpr qint64 maxEntryBytes = 64 * 1024 * 1024;

// The whole entry at once: keys and pixels of the same file, whatever a writer
// renames meanwhile. False when it is not there.
bool readEntry(const QString &file, QByteArray &bytes) {
    QFile in(file);
    if(!in.open(QIODevice::ReadOnly))
        return false;
    if(in.size() > maxEntryBytes)
        return true; // an empty buffer: no keys, stale
    bytes = in.readAll();
    return true;
}

QList<std::pair<QString, QString>> keysFor(const LMCThumbnailCache::Source &source, bool withMimetype) {
    QList<std::pair<QString, QString>> keys;
    keys.append({keyUri, QString::fromUtf8(LMCThumbnailCache::fileUri(source.path))});
    keys.append({keyMTime, QString::number(source.mtime)});
    if(withMimetype && !source.mimeType.isEmpty())
        keys.append({keyMimetype, source.mimeType});
    keys.append({keySize, QString::number(source.size)});
    return keys;
}

bool writeEntry(const QString &file, const QImage &image, const QList<std::pair<QString, QString>> &keys) {
    QString error;
    const QByteArray png = encodePng(image, keys, error);
    if(png.isEmpty()) {
        qWarning() << "ERROR creating new thumbnail file:" << file << error;
        return false;
    }
    if(!makePrivateFolder(QFileInfo(file).path())) {
        qWarning() << "ERROR creating new thumbnail file:" << file << "the folder cannot be created";
        return false;
    }

    const QMutexLocker lock(&lockFor(file));
    // written beside the target and renamed over it: a reader sees the old file or the new one
    QSaveFile out(file);
    if(!out.open(QIODevice::WriteOnly)) {
        qWarning() << "ERROR creating new thumbnail file:" << file << out.errorString();
        return false;
    }
    if(!out.setPermissions(fileMode) || out.write(png) != png.size() || !out.commit()) {
        // the copy is dropped with the uncommitted QSaveFile
        qWarning() << "ERROR creating new thumbnail file:" << file << out.errorString();
        return false;
    }
    return true;
}

// MTime must be there and equal; Size only where the writer gave one.
bool keysMatch(const QString &mtime, const QString &size, const LMCThumbnailCache::Source &source) {
    if(!source.exists || mtime.isEmpty())
        return false;
    bool ok = false;
    const qint64 t = mtime.trimmed().toLongLong(&ok);
    if(!ok || t != source.mtime)
        return false;
    if(!size.isEmpty()) {
        const qint64 s = size.trimmed().toLongLong(&ok);
        if(!ok || s != source.size)
            return false;
    }
    return true;
}

} // namespace

namespace LMCThumbnailCache {

Bucket bucketFor(const QSize &requested) {
    const int w = (!requested.isValid() || requested.isEmpty()) ? 256 : requested.width();
    if(w < 128)
        return {QStringLiteral("normal"), 128};
    if(w < 256)
        return {QStringLiteral("large"), 256};
    if(w < 512)
        return {QStringLiteral("x-large"), 512};
    return {QStringLiteral("xx-large"), 1024};
}

Source sourceFor(const QString &path) {
    Source s;
    s.path = path;
    s.container = LMCHelper::getContainerFileFromPath(path);
    const QFileInfo info(s.container);
    s.exists = info.exists();
    if(!s.exists)
        return s;
    QFile probe(s.container);
    s.readable = probe.open(QIODevice::ReadOnly);
    probe.close();
    const qint64 ms = info.lastModified().toMSecsSinceEpoch();
    s.mtime = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    s.size = info.size();
    if(s.readable) {
        static const QMimeDatabase db;
        const QString name = db.mimeTypeForFile(s.container, QMimeDatabase::MatchContent).name();
        if(name != QLatin1String("application/octet-stream"))
            s.mimeType = name;
    }
    return s;
}

QByteArray fileUri(const QString &path) {
    if(isPageOrMember(path))
        return QByteArrayLiteral("file://") + path.toUtf8();
    static const QByteArray unreserved("-._~!$&'()*+,=:@/");
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = path.toUtf8();
    QByteArray uri = QByteArrayLiteral("file://");
    uri.reserve(uri.size() + utf8.size() * 3);
    for(const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || unreserved.contains(ch)) {
            uri.append(ch);
        } else {
            uri.append('%');
            uri.append(hex[c >> 4]);
            uri.append(hex[c & 0xF]);
        }
    }
    return uri;
}

QString fileName(const QString &path) {
    // page and member entries of earlier versions stay findable under their old names
    const QByteArray hashed = isPageOrMember(path) ? QUrl::fromLocalFile(path).toString().toUtf8() : fileUri(path);
    return QString::fromLatin1(QCryptographicHash::hash(hashed, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

QString cachePath(const QString &base, const Bucket &bucket, const QString &path) {
    return base + QLatin1Char('/') + bucket.folder + QLatin1Char('/') + fileName(path);
}

Lookup read(const QString &base, const Bucket &bucket, const Source &source, QImage &image) {
    image = QImage();
    const QString file = cachePath(base, bucket, source.path);
    // asked before the open, so that an entry written meanwhile is not taken for a damaged one
    if(!QFileInfo::exists(file))
        return Lookup::Missing;
    QByteArray bytes;
    if(!readEntry(file, bytes))
        return QFileInfo::exists(file) ? Lookup::Stale : Lookup::Missing;

    const QHash<QString, QString> keys = readKeys(bytes);
    if(!keysMatch(keys.value(keyMTime), keys.value(keySize), source))
        return Lookup::Stale;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoTransform(false);
    // no thumbnail of this bucket: not decoded at whatever size its header claims
    const QSize declared = reader.size();
    if(!declared.isValid() || declared.width() > 2 * bucket.edge || declared.height() > 2 * bucket.edge)
        return Lookup::Broken;
    QImage decoded = reader.read();
    if(decoded.isNull())
        return Lookup::Broken;
    image = std::move(decoded);
    return Lookup::Hit;
}

bool write(const QString &base, const Bucket &bucket, const Source &source, const QImage &thumbnail) {
    if(base.isEmpty() || thumbnail.isNull() || !source.exists) {
        qWarning() << "ERROR creating new thumbnail file:" << source.path << "(no cache folder, image or original)";
        return false;
    }
    return writeEntry(cachePath(base, bucket, source.path), thumbnail, keysFor(source, true));
}

QString failureFolder(const QString &base) {
    return base + QStringLiteral("/fail/lumento-") + QStringLiteral(LUMENTO_VERSION);
}

bool hasValidFailure(const QString &base, const Source &source) {
    QByteArray bytes;
    if(!readEntry(failureFolder(base) + QLatin1Char('/') + fileName(source.path), bytes))
        return false;
    const QHash<QString, QString> keys = readKeys(bytes);
    return keysMatch(keys.value(keyMTime), keys.value(keySize), source);
}

bool writeFailure(const QString &base, const Source &source) {
    if(base.isEmpty() || !source.exists) {
        qWarning() << "ERROR creating failure entry:" << source.path << "(no cache folder or original)";
        return false;
    }
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    return writeEntry(failureFolder(base) + QLatin1Char('/') + fileName(source.path), pixel, keysFor(source, false));
}

void removeFor(const QString &base, const QString &path) {
    const QString name = fileName(path);
    QStringList files;
    for(const char *folder : {"xx-large", "x-large", "large", "normal"})
        files << base + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + name;
    files << failureFolder(base) + QLatin1Char('/') + name;
    for(const QString &file : std::as_const(files)) {
        // not while a writer is about to rename its copy into place
        const QMutexLocker lock(&lockFor(file));
        if(QFile::exists(file) && !QFile::remove(file))
            qWarning() << "Unable to remove thumbnail:" << file;
    }
}

} // namespace LMCThumbnailCache
