#include "images/plugins/lmc_imageplugin_libarchive.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"
#include "other/lmc_archivereader.h"
#include "other/lmc_helper.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <archive.h>
#include <archive_entry.h>

namespace {

constexpr qsizetype chunkBytes = 65536;

// The inner decode goes through the image handler, which would hand an archive
// member that is itself an archive straight back here: a zip holding itself would
// never end. Counted per thread, as that decode runs on the caller's thread.
thread_local int t_memberDecodes = 0;

struct MemberDecode {
    MemberDecode() { ++t_memberDecodes; }
    ~MemberDecode() { --t_memberDecodes; }
    MemberDecode(const MemberDecode &) = delete;
    MemberDecode &operator=(const MemberDecode &) = delete;
};

QString nestedRefusal(const QString &path) {
    return QStringLiteral("An archive inside an archive is not opened: %1").arg(path);
}

QString libarchiveError(archive *a) {
    const char *e = archive_error_string(a);
    return e == nullptr ? QStringLiteral("unknown error") : QString::fromLocal8Bit(e);
}

// The suffix picks the decoder, by the handler's suffix step, before it looks at the
// content; only letters and digits, so no stored name shapes the file name.
QString temporarySuffix(const QString &member) {
    QString s;
    for(const QChar c : QFileInfo(member).suffix().toLower())
        if((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            s += c;
    return s.left(16);
}

LMCImagePlugin::FormatTable archiveFormats() {
    LMCImagePlugin::FormatTable f;
    auto add = [&f](int id, const char *desc, QStringList suffixes) {
        f.insert(id, {QStringList{QString::fromUtf8(desc)}, suffixes, {}});
    };
    add(77737, "7z file format", {"7z"});
    add(11223, "Comic book archive", {"cb7", "cbr", "cbt", "cbz"});
    add(44556, "RAR file format", {"rar"});
    add(77889, "TAR file format", {"tar"});
    add(12213, "TAR file format (BZIP2)", {"tar.bz2", "tb2", "tbz", "tbz2", "tz2"});
    // lower case like every suffix the handler looks up, or .tar.Z files never arrive
    add(14473, "TAR file format (COMPRESS)", {"tar.z", "tz"});
    add(45645, "TAR file format (GZIP)", {"tar.gz", "taz", "tgz"});
    add(12368, "TAR file format (LZIP)", {"tar.lz"});
    add(77512, "TAR file format (LZMA)", {"tar.lzma", "tlz"});
    add(12115, "TAR file format (LZOP)", {"tar.lzo"});
    add(45785, "TAR file format (XZ)", {"tar.xz", "txz"});
    add(12986, "TAR file format (ZSTD)", {"tar.zst", "tzst"});
    add(23456, "ZIP file format", {"zip"});
    return f;
}

} // namespace

LMCImagePluginLibarchive::LMCImagePluginLibarchive(QObject *parent) : LMCImagePlugin(parent) {
    setupFormats(archiveFormats(), QStringLiteral("libarchive"), {});
}

QString LMCImagePluginLibarchive::memberName(archive_entry *entry) {
    if(const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if(const char *raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return QString();
}

QString LMCImagePluginLibarchive::memberRefusal(archive_entry *entry, const QString &name) {
    if(name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
       (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return QStringLiteral("its name is absolute");
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if(parts.contains(QStringLiteral("..")))
        return QStringLiteral("its name climbs out with \"..\"");
    const mode_t type = archive_entry_filetype(entry);
    if(type == AE_IFDIR)
        return QStringLiteral("it is a folder");
    if(type == AE_IFLNK || archive_entry_symlink(entry) != nullptr || archive_entry_hardlink(entry) != nullptr)
        return QStringLiteral("it is a link");
    if(type != AE_IFREG)
        return QStringLiteral("it is not a regular file");
    return QString();
}

QString LMCImagePluginLibarchive::workingFolder() {
    return LMCConfigFiles::get().cacheDir() + QStringLiteral("/archive");
}

bool LMCImagePluginLibarchive::chooseMember(const QString &path, QString &member, QString &archiveFile, QString &error) {
    // cut at the first marker, as the image cache finds the container
    if(!LMCHelper::splitContainerPath(path, LMCHelper::archiveMarker, member, archiveFile)) {
        const QStringList content = LMCScriptsImages::get().listArchiveContentWithoutThread(path, QString());
        if(content.isEmpty()) {
            error = QStringLiteral("Unable to list contents of archive file...");
            return false;
        }
        member = content.first();
        archiveFile = path;
    }
    if(!QFileInfo::exists(archiveFile)) {
        error = QStringLiteral("File doesn't seem to exist...");
        return false;
    }
    return true;
}

LMCImagePluginLibarchive::Extracted LMCImagePluginLibarchive::extractMember(const QString &archiveFile, const QString &member) {

    Extracted ret;
    auto fail = [&ret](const QString &msg) {
        ret.file.reset();
        ret.errors << msg;
        return std::move(ret);
    };

    // closed on every way out, before the inner decode starts
    LMCArchiveReader a;
    if(a.open(archiveFile) != ARCHIVE_OK)
        return fail(QStringLiteral("archive_read_open_filename() failed: ") + libarchiveError(a.get()));

    archive_entry *entry = nullptr;
    QString name;
    for(;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if(r == ARCHIVE_EOF)
            return ret; // no such member: no message
        // a warning (a name not in the locale's charset, say) still gives the entry
        if(r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return fail(QStringLiteral("Unable to read archive: ") + libarchiveError(a.get()));
        name = memberName(entry);
        if(name.isEmpty())
            continue;
        if(member.isEmpty()) {
            // only members that could be listed are candidates
            if(!QFileInfo(name).suffix().isEmpty() && memberRefusal(entry, name).isEmpty())
                break;
        } else if(name == member) {
            break;
        }
    }

    const QString refusal = memberRefusal(entry, name);
    if(!refusal.isEmpty())
        return fail(QStringLiteral("Archive member \"%1\" not read: %2").arg(name, refusal));

    // an unknown size counts as none: nothing is read without a bound
    const qint64 size = archive_entry_size_is_set(entry) ? qint64(archive_entry_size(entry)) : 0;
    if(size <= 0)
        return fail(QStringLiteral("Invalid image size of file in archive: %1").arg(size));
    if(size > maxMemberBytes)
        return fail(QStringLiteral("Archive member \"%1\" is too large: %2 bytes, at most %3 bytes are read")
                        .arg(name, QString::number(size), QString::number(maxMemberBytes)));

    const QString folder = workingFolder();
    if(!QDir().mkpath(folder))
        return fail(QStringLiteral("Unable to load archive file to temporary file."));
    // the members of someone's archives are nobody else's business
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString suffix = temporarySuffix(name);
    const QString templateName = folder + QStringLiteral("/XXXXXX") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    ret.file = std::make_unique<QTemporaryFile>(templateName);
    ret.file->setAutoRemove(true);
    if(!ret.file->open())
        return fail(QStringLiteral("Unable to load archive file to temporary file."));

    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    for(;;) {
        const la_ssize_t n = archive_read_data(a.get(), chunk.data(), size_t(chunk.size()));
        if(n < 0) {
            ret.errors << QStringLiteral("Invalid chunk read: %1").arg(libarchiveError(a.get()));
            break;
        }
        if(n == 0)
            break;
        // the header's size bounds what is written, whatever the data holds
        if(total + n > size)
            return fail(QStringLiteral("Archive member \"%1\" holds more data than the %2 bytes its header declares")
                            .arg(name, QString::number(size)));
        if(ret.file->write(chunk.constData(), n) != n)
            return fail(QStringLiteral("Failed to write image to temporary file."));
        total += n;
    }
    if(total != size)
        ret.errors << QStringLiteral("Failed to read image data, read size (%1) doesn't match expected size (%2)...")
                          .arg(total)
                          .arg(size);
    if(!ret.errors.isEmpty()) {
        ret.file.reset();
        return ret;
    }
    if(!ret.file->flush())
        return fail(QStringLiteral("Failed to write image to temporary file."));
    return ret;
}

QImage LMCImagePluginLibarchive::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    auto fail = [&errorText](const QString &msg) { return failLoad(errorText, msg); };

    if(t_memberDecodes > 0)
        return fail(nestedRefusal(path));

    QString member, archiveFile, error;
    if(!chooseMember(path, member, archiveFile, error))
        return fail(error);

    Extracted ex = extractMember(archiveFile, member);
    for(const QString &e : std::as_const(ex.errors))
        fail(e);
    if(!ex.file)
        return QImage();

    QImage img;
    {
        const MemberDecode inside;
        LMCImageHandler &handler = LMCImageHandler::get();
        const QString tmp = ex.file->fileName();
        // Asked for at its own size, a plug-in decodes it whole but does not keep it:
        // the cache gets the image once, under the member's path, below.
        const QSize own = handler.getSize(tmp);
        img = handler.loadImage(tmp, own.isEmpty() ? QSize(-1, -1) : own, fullSize, errorText);
    }
    ex.file.reset();

    if(img.isNull()) {
        qWarning() << "Failed to load image inside archive:" << member;
        return QImage();
    }
    fullSize = img.size();

    // The inner decode has already turned the member upright by its own Exif data;
    // the archive path holds none, so it is not asked a second time.
    applyProfileAndCache(path, img);

    if(!requestedSize.isEmpty())
        img = img.scaled(fullSize.scaled(requestedSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                         LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
    return img;
}

QSize LMCImagePluginLibarchive::loadSize(QString path) {

    if(t_memberDecodes > 0) {
        qWarning().noquote() << nestedRefusal(path);
        return QSize(-1, -1);
    }

    QString member, archiveFile, error;
    if(!chooseMember(path, member, archiveFile, error)) {
        qWarning().noquote() << error;
        return QSize(-1, -1);
    }

    Extracted ex = extractMember(archiveFile, member);
    for(const QString &e : std::as_const(ex.errors))
        qWarning().noquote() << e;
    if(!ex.file)
        return QSize(-1, -1);

    const MemberDecode inside;
    return LMCImageHandler::get().getSize(ex.file->fileName());
}
