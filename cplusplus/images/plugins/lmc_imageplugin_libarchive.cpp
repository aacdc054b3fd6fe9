#include "images/plugins/lmc_imageplugin_libarchive.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_archivemember.h"
#include "lmc_configfiles.h"
#include "other/lmc_archivereader.h"
#include "other/lmc_helper.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryFile>
#include <QWaitCondition>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>

class LMCImagePluginLibarchive::Copy {
public:
    explicit Copy(const QString &path) : m_path(path), m_encoded(QFile::encodeName(path)) {}
    // plain C: the last holder may be a static going away after Qt
    ~Copy() { std::remove(m_encoded.constData()); }
    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QByteArray m_encoded;
};

namespace {

// Copies and refusals are shared between the decodes of one member: one that asks
// while another copies the member out waits and takes the same copy (or refusal);
// the copy a size question made is held for the decode that follows it, a refusal
// remembered for as long. A copy goes with its last holder.
constexpr qint64 keptMs = 60000;
struct Known {
    std::weak_ptr<LMCImagePluginLibarchive::Copy> copy;
    QStringList errors;
    QElapsedTimer since;
};
QMutex copiesLock;
QWaitCondition copied;
QSet<QString> copying;
QHash<QString, Known> known;
QString heldKey;
QElapsedTimer heldSince;
std::shared_ptr<LMCImagePluginLibarchive::Copy> held;

// the member of this very archive file: a rewritten archive is copied anew
QString copyKey(const QString &archiveFile, const QString &member) {
    const QFileInfo info(archiveFile);
    return QStringLiteral("%1\n%2\n%3\n%4")
        .arg(info.absoluteFilePath(), member, QString::number(info.size()),
             QString::number(info.lastModified().toMSecsSinceEpoch()));
}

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
        name = LMCArchiveMember::name(entry);
        if(name.isEmpty())
            continue;
        if(member.isEmpty()) {
            // only members that could be listed are candidates
            if(!QFileInfo(name).suffix().isEmpty() && LMCArchiveMember::refusal(entry, name).isEmpty())
                break;
        } else if(name == member) {
            break;
        }
    }

    const QString refusal = LMCArchiveMember::refusal(entry, name);
    if(!refusal.isEmpty())
        return fail(QStringLiteral("Archive member \"%1\" not read: %2").arg(name, refusal));

    // refused by its header before anything is opened to write to
    const qint64 archiveBytes = QFileInfo(archiveFile).size();
    const QString tooLarge = LMCArchiveMember::headerRefusal(entry, name, archiveBytes);
    if(!tooLarge.isEmpty())
        return fail(tooLarge);

    const QString folder = workingFolder();
    if(!QDir().mkpath(folder))
        return fail(QStringLiteral("Unable to load archive file to temporary file."));
    // the members of someone's archives are nobody else's business
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString suffix = LMCArchiveMember::copySuffix(name);
    QTemporaryFile tmp(folder + QStringLiteral("/XXXXXX") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    tmp.setAutoRemove(true);
    if(!tmp.open())
        return fail(QStringLiteral("Unable to load archive file to temporary file."));

    ret.errors = LMCArchiveMember::copy(a, entry, name, archiveBytes, tmp);
    if(!ret.errors.isEmpty())
        return ret;
    if(!tmp.flush())
        return fail(QStringLiteral("Failed to write image to temporary file."));
    tmp.close();
    tmp.setAutoRemove(false);
    ret.file = std::make_shared<Copy>(tmp.fileName());
    return ret;
}

bool LMCImagePluginLibarchive::cachedUnderMemberPath(const QString &path, const QString &member, const QString &archiveFile, QImage &img) {
    const QString memberPath = member + LMCHelper::archiveMarker + archiveFile;
    return memberPath != path && LMCImageCache::get().getCachedImage(memberPath, LMCScriptsColorProfiles::get().getColorProfileFor(memberPath), img);
}

void LMCImagePluginLibarchive::release(const QString &key) {
    if(key != heldKey)
        return;
    held.reset();
    heldKey.clear();
}

LMCImagePluginLibarchive::Extracted LMCImagePluginLibarchive::copyFor(const QString &archiveFile, const QString &member, bool keep) {
    const QString key = copyKey(archiveFile, member);
    QMutexLocker lock(&copiesLock);
    if(held && heldSince.hasExpired(keptMs))
        release(heldKey);
    for(auto it = known.begin(); it != known.end();)
        it = it->copy.expired() && (it->errors.isEmpty() || it->since.hasExpired(keptMs)) ? known.erase(it) : std::next(it);
    while(copying.contains(key))
        copied.wait(&copiesLock);

    Extracted ex;
    if(const auto it = known.constFind(key); it != known.constEnd()) {
        ex.file = it->copy.lock();
        if(!ex.file)
            ex.errors = it->errors;
    }
    if(!ex.file && ex.errors.isEmpty()) {
        copying.insert(key);
        lock.unlock();
        ex = extractMember(archiveFile, member);
        lock.relock();
        copying.remove(key);
        if(ex.file || !ex.errors.isEmpty()) {
            Known &k = known[key];
            k = Known{ex.file, ex.errors, {}};
            k.since.start();
        }
        copied.wakeAll();
    }
    // the size question holds its copy for the decode, which takes it over
    if(keep && ex.file) {
        held = ex.file;
        heldKey = key;
        heldSince.start();
    } else if(!keep) {
        release(key);
    }
    return ex;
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

    auto scaledToRequest = [&requestedSize, &fullSize](QImage &img) {
        fullSize = img.size();
        if(!requestedSize.isEmpty())
            img = img.scaled(fullSize.scaled(requestedSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                             LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
        return img;
    };

    QImage img;
    if(cachedUnderMemberPath(path, member, archiveFile, img))
        return scaledToRequest(img);

    Extracted ex = copyFor(archiveFile, member, false);
    for(const QString &e : std::as_const(ex.errors))
        fail(e);
    if(!ex.file)
        return QImage();

    {
        const MemberDecode inside;
        LMCImageHandler &handler = LMCImageHandler::get();
        const QString tmp = ex.file->path();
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
    return scaledToRequest(img);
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

    // a member decoded before is not copied out again for its size
    QImage decoded;
    if(LMCImageCache::get().getCachedImage(path, LMCScriptsColorProfiles::get().getColorProfileFor(path), decoded) ||
       cachedUnderMemberPath(path, member, archiveFile, decoded))
        return decoded.size();

    Extracted ex = copyFor(archiveFile, member, true);
    for(const QString &e : std::as_const(ex.errors))
        qWarning().noquote() << e;
    if(!ex.file)
        return QSize(-1, -1);

    QSize size;
    {
        const MemberDecode inside;
        size = LMCImageHandler::get().getSize(ex.file->path());
    }
    // no size, most likely no picture: the copy does not wait for a decode
    if(!size.isValid()) {
        const QMutexLocker lock(&copiesLock);
        release(copyKey(archiveFile, member));
    }
    return size;
}
