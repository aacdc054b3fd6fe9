/*
 * Judges an archive entry by its name, type and declared size, and copies its data to a device
 * while counting what comes out. copy() first asks headerRefusal(), which ends in sizeRefusal(),
 * then collects the first bytes for pictureRefusal(), and writes only after both agree; name, type
 * and path checks are separate calls that it does not make itself. A refusal is a text to show,
 * and an empty string means go on. Nothing is kept between calls, but copy() moves the reader
 * forward, so it fits only the entry whose header was read last.
 */
#include "images/plugins/lmc_archivemember.h"
#include "images/lmc_imagelimits.h"

#include "other/lmc_archivereader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixelFormat>

#include <archive.h>
#include <archive_entry.h>

namespace {

constexpr qsizetype chunkBytes = 65536;

QString libarchiveError(archive *a) {
    const char *e = archive_error_string(a);
    return e == nullptr ? QStringLiteral("unknown error") : QString::fromLocal8Bit(e);
}

QString notRead(const QString &name, const QString &why) {
    return QStringLiteral("Archive member \"%1\" not read: %2").arg(name, why);
}

QString mebibytes(qint64 bytes) {
    return QString::number(bytes >> 20);
}

// Drawn at the size asked for, not at a size of their own.
bool isVector(const QByteArray &format) {
    return format == "svg" || format == "svgz" || format == "pdf";
}

} // namespace

QString LMCArchiveMember::name(archive_entry *entry) {
    // The raw name is the fallback when no UTF-8 form can be had; it is read in the local 8-bit
    // encoding. With neither, the name is null.
    if(const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if(const char *raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return QString();
}

QString LMCArchiveMember::refusal(archive_entry *entry, const QString &name) {
    // The colon test catches drive letters such as "C:", and refuses any other name with a colon
    // in second place too.
    if(name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
       (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return QStringLiteral("its name is absolute");
    // Backslashes count as separators, so "a\..\b" is caught as well. Only a whole part equal to
    // ".." matches: "a..b" passes.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if(parts.contains(QStringLiteral("..")))
        return QStringLiteral("its name climbs out with \"..\"");
    const mode_t type = archive_entry_filetype(entry);
    if(type == AE_IFDIR)
        return QStringLiteral("it is a folder");
    // A hard link can carry the type of a regular file, so the link targets are asked for besides
    // the type.
    if(type == AE_IFLNK || archive_entry_symlink(entry) != nullptr || archive_entry_hardlink(entry) != nullptr)
        return QStringLiteral("it is a link");
    if(type != AE_IFREG)
        return QStringLiteral("it is not a regular file");
    return QString();
}

QString LMCArchiveMember::confinedPath(const QString &root, const QString &name) {
    const QString base = QDir::cleanPath(root);
    if(base.isEmpty() || name.isEmpty() || name.contains(QChar(0)))
        return QString();
    // Cleaning resolves ".." before the comparison: with root "/tmp/x" the name "a/../../y"
    // becomes "/tmp/y", which fails the prefix "/tmp/x/".
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    // The closing slash keeps "/tmp/xy" from passing as below "/tmp/x". The length test below
    // refuses a name that resolves to the root "/" itself.
    const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
    if(!path.startsWith(prefix) || path.size() == prefix.size())
        return QString();
    // cleaning keeps a leading ".." of a relative root: nothing may climb out of it
    if(path.mid(prefix.size()).split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    return path;
}

QString LMCArchiveMember::copySuffix(const QString &name) {
    QString s;
    // Other characters are dropped, not replaced: "Photo.JP-G" gives "jpg". The result may be
    // empty.
    for(const QChar c : QFileInfo(name).suffix().toLower())
        if((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            s += c;
    return s.left(16);
}

QString LMCArchiveMember::sizeRefusal(const QString &name, qint64 size, qint64 archiveBytes) {
    if(size > maxBytes)
        return QStringLiteral("Archive member \"%1\" is too large: %2 bytes, at most %3 bytes are read")
            .arg(name, QString::number(size), QString::number(maxBytes));
    // The division rounds down, so an archive of 1048576 bytes allows up to 209715399 bytes and
    // refuses 209715400.
    if(size > ratioFloor && size / maxRatio > qMax<qint64>(archiveBytes, 1))
        return notRead(name, QStringLiteral("it would unpack to %1 bytes from an archive of %2 bytes, more than %3 times its size")
                                 .arg(QString::number(size), QString::number(archiveBytes), QString::number(maxRatio)));
    return QString();
}

QString LMCArchiveMember::headerRefusal(archive_entry *entry, const QString &name, qint64 archiveBytes) {
    // an unknown size counts as none: nothing is read without a bound
    const qint64 size = archive_entry_size_is_set(entry) ? qint64(archive_entry_size(entry)) : 0;
    if(size <= 0)
        return QStringLiteral("Invalid image size of file in archive: %1").arg(size);
    return sizeRefusal(name, size, archiveBytes);
}

qint64 LMCArchiveMember::allocationLimitBytes() {
    const int mb = QImageReader::allocationLimit();
    // Widened before the shift: 4096 MB in bytes does not fit an int.
    return mb > 0 ? qint64(mb) << 20 : 0;
}

QString LMCArchiveMember::pictureRefusal(const QString &name, const QByteArray &head, qint64 limitBytes) {
    if(limitBytes <= 0 || head.isEmpty())
        return QString();
    QBuffer buffer;
    buffer.setData(head);
    if(!buffer.open(QIODevice::ReadOnly))
        return QString();
    // The reader sees only the head and is asked for format and size, so no pixels are decoded
    // here.
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if(format.isEmpty() || isVector(format))
        return QString();
    const QSize size = reader.size();
    if(!size.isValid() || size.isEmpty())
        return QString();
    const qint64 bytesPerPixel = LMCImageLimits::bytesPerPixel(reader.imageFormat());
    // Dividing the limit avoids a product that could overflow. With 256 MB and 4 bytes per pixel,
    // 67108864 pixels fit: 8192 x 8192 passes, 8193 x 8192 does not.
    if(qint64(size.width()) * size.height() <= limitBytes / bytesPerPixel)
        return QString();
    return notRead(name, QStringLiteral("its picture of %1 x %2 pixels exceeds the memory limit of %3 MB")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(mebibytes(limitBytes)));
}

QStringList LMCArchiveMember::copy(LMCArchiveReader &reader, archive_entry *entry, const QString &name, qint64 archiveBytes, QIODevice &out) {

    const QString refused = headerRefusal(entry, name, archiveBytes);
    if(!refused.isEmpty())
        return {refused};
    const qint64 size = qint64(archive_entry_size(entry));

    archive *a = reader.get();
    // The reader counts from the start of the archive; the difference is what was read for this
    // member.
    const qint64 readBefore = reader.bytesRead();
    QStringList errors;
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    // false at the end of the data or on an error (in errors then)
    auto next = [&](qint64 &n) {
        // One call may return less than a full chunk. Zero is the end of the data, a negative
        // number an error.
        n = archive_read_data(a, chunk.data(), size_t(chunk.size()));
        if(n < 0) {
            errors << QStringLiteral("Invalid chunk read: %1").arg(libarchiveError(a));
            return false;
        }
        if(n == 0)
            return false;
        // the header's size bounds what is written, whatever the data holds
        if(total + n > size) {
            errors << QStringLiteral("Archive member \"%1\" holds more data than the %2 bytes its header declares").arg(name, QString::number(size));
            return false;
        }
        total += n;
        return true;
    };

    // the picture's header first: a forged size is refused before anything is written
    QByteArray head;
    const qint64 headSize = qMin(size, headerBytes);
    qint64 n = 0;
    QByteArray rest;
    // The last chunk may reach past the head, and its tail goes to rest. With reads of 60000
    // bytes, the fifth gives 22144 bytes to the head and 37856 to rest.
    while(head.size() < headSize && next(n)) {
        const qint64 take = qMin(n, headSize - head.size());
        head.append(chunk.constData(), qsizetype(take));
        rest = QByteArray(chunk.constData() + take, qsizetype(n - take));
    }
    // After a read error in the head nothing has been written, and the size check at the end adds
    // its message.
    if(errors.isEmpty()) {
        const QString picture = pictureRefusal(name, head, allocationLimitBytes());
        if(!picture.isEmpty())
            return {picture};
        if(out.write(head) != head.size() || out.write(rest) != rest.size())
            return {QStringLiteral("Failed to write image to temporary file.")};
    }

    // The ratio is checked before the write, so the chunk that breaks it never reaches out.
    while(errors.isEmpty() && total < size && next(n)) {
        // data that unpacks far beyond what was read for it is a bomb, whatever the header said
        if(total > ratioFloor && total / maxRatio > reader.bytesRead() - readBefore)
            return {notRead(name, QStringLiteral("it unpacks to more than %1 times the data read for it").arg(maxRatio))};
        if(out.write(chunk.constData(), n) != n)
            return {QStringLiteral("Failed to write image to temporary file.")};
    }
    // only the end may follow the declared size; more data is refused in next()
    if(errors.isEmpty() && total == size)
        next(n);
    // An overrun is recognised by the first words of the message in next(), so the two must change
    // together. Its chunk was not added to total, and a size mismatch reported beside it would
    // mislead.
    const bool overrun = !errors.isEmpty() && errors.last().startsWith(QLatin1String("Archive member"));
    if(!overrun && total != size)
        errors << QStringLiteral("Failed to read image data, read size (%1) doesn't match expected size (%2)...").arg(total).arg(size);
    return overrun ? QStringList{errors.last()} : errors;
}
