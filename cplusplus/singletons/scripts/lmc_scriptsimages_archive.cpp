/*
 * Lists the images inside an archive and copies single archive members or rendered document pages
 * into the folder given by extractionFolder(). A listing starts in listArchiveContent, which
 * answers from the cache or claims the key and hands the work to a pool worker; the worker runs
 * listArchiveContentWithoutThread, which fills the cache, and then emits the result. The cache and
 * the list of running keys are shared between threads, so both are touched only under
 * m_archiveMutex. The two extract operations write to a temporary file in the target's folder
 * first and rename it through commitTemporary, so a reader of the target does not meet half a
 * file.
 */
#include "lmc_scriptsimages.h"

#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_archivemember.h"
#include "images/plugins/lmc_imageplugin_pdf.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "other/lmc_archivereader.h"
#include "other/lmc_helper.h"
#include "other/lmc_naturalorder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfDocument>
#include <QScreen>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimer>

#include <archive.h>
#include <archive_entry.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int retryMs = 500;

// The whole file under its final name, or nothing: written beside it under a
// temporary name and renamed over it, which replaces a link there, never its target.
bool commitTemporary(QTemporaryFile &tmp, const QString &target) {
    // Flushing first brings out a write error, such as a full disk, while the old target is still
    // untouched.
    if(!tmp.flush())
        return false;
    tmp.close();
    // std::rename replaces an existing target in one step, where QFile::rename would refuse. It
    // needs both names on the same file system, which is why callers create the temporary file in
    // the target's own folder.
    if(std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // Auto-removal stays on until the rename has succeeded, so on the earlier returns the
    // temporary file is deleted with its object.
    tmp.setAutoRemove(false);
    return true;
}

// Makes folder below root and tells whether it lies inside root: no part between
// them may be a link (one planted there would steer the write elsewhere).
bool makeConfinedFolder(const QString &root, const QString &folder) {
    // For root "/c/clipboard" and folder "/c/clipboard/a/b" this is "a/b", so the loop looks at
    // "/c/clipboard/a" and then "/c/clipboard/a/b". A folder outside root shows up as a ".." part.
    const QString relative = QDir(root).relativeFilePath(folder);
    QString current = root;
    for(const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if(part == QLatin1String(".."))
            return false;
        current += QLatin1Char('/') + part;
        // This must come before mkpath, which would follow an existing link and create folders on
        // its far side.
        if(QFileInfo(current).isSymLink())
            return false;
    }
    if(!QDir().mkpath(folder))
        return false;
    // Canonical paths exist only for existing folders, so this has to follow mkpath. Both sides
    // are resolved because root itself may lie below a link, and the added slash keeps
    // "/c/clipboard2" from passing as a folder in "/c/clipboard".
    const QString r = QFileInfo(root).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    return !r.isEmpty() && (f == r || f.startsWith(r + QLatin1Char('/')));
}

// The page at quality q on the primary screen: points / 72 * screen dpi * q / 72,
// each side truncated; shrunk with its aspect ratio until its 32-bit pixels fit limitMB.
QSize pagePixelSize(const QSizeF &points, double dpi, int quality, int limitMB) {
    // An A4 page of 595 x 842 points at 96 dpi and quality 150 has a scale of about 2.78 and
    // becomes 1652 x 2338 pixels. The sums stay in double until the bound is applied, so a huge
    // page cannot overflow an int product.
    const double scale = dpi / 72.0 * double(quality) / 72.0;
    double w = std::floor(points.width() * scale);
    double h = std::floor(points.height() * scale);
    const double maxPixels = double(limitMB) * 1024.0 * 1024.0 / 4.0;
    if(w * h > maxPixels) {
        // The square root spreads the reduction over both sides: with a limit of 4 MB, 1048576
        // pixels fit, so 2048 x 2048 gets a factor of 0.5 and becomes 1024 x 1024.
        const double f = std::sqrt(maxPixels / (w * h));
        w = std::floor(w * f);
        h = std::floor(h * f);
    }
    return QSize(int(w), int(h));
}

} // namespace

QString LMCScriptsImages::extractionFolder() {
    return QDir::cleanPath(LMCConfigFiles::get().cacheDir() + QStringLiteral("/clipboard"));
}

// The key holds all that a listing is checked against: modification time, path, sort direction and
// member limit, with -1 for no limit. A changed archive or setting therefore gives a new key
// rather than a stale list. The enabled suffixes are not part of it, so a change to those needs
// the cache emptied.
QString LMCScriptsImages::archiveCacheKey(const QString &path) {
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    const QDateTime modified = QFileInfo(path).lastModified();
    // one multi-argument call: a "%2" in the path is not filled in again
    return QStringLiteral("%1::%2::%3::%4")
        .arg(QString::number(modified.isValid() ? modified.toMSecsSinceEpoch() : qint64(0)), path,
             s.getImageviewSortImagesAscending() ? QStringLiteral("1") : QStringLiteral("0"),
             QString::number(s.getFiletypesArchiveDontLoadMoreFilesThan() ? s.getFiletypesArchiveDontLoadMoreFilesThanCount() : -1));
}

QStringList LMCScriptsImages::listArchiveContentWithoutThread(QString path, QString cacheKey) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: cacheKey =" << cacheKey;

    // The worker passes in the key its caller claimed, so the list is stored under that key even
    // if the file or a setting has changed since.
    if(cacheKey.isEmpty()) {
        cacheKey = archiveCacheKey(path);
        qDebug() << "Constructed cacheKey =" << cacheKey;
    }

    {
        // The lock covers just the lookup and is not held while the archive is read. Two direct
        // callers may thus list the same archive at once; the later insert replaces the earlier
        // one.
        const QMutexLocker lock(&m_archiveMutex);
        const auto it = m_archiveContent.constFind(cacheKey);
        if(it != m_archiveContent.constEnd()) {
            qDebug() << "Found cached content, using that.";
            return it.value();
        }
    }

    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    const bool limited = s.getFiletypesArchiveDontLoadMoreFilesThan();
    const qint64 limit = s.getFiletypesArchiveDontLoadMoreFilesThanCount();
    const QSet<QString> suffixes = LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all"));

    const QString absolute = QFileInfo(path).absoluteFilePath();
    archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    const int opened = archive_read_open_filename(a, QFile::encodeName(absolute).constData(), 10240);
    if(opened != ARCHIVE_OK) {
        qWarning() << "ERROR: archive_read_open_filename() returned code of" << opened;
        qWarning() << "Archive:" << absolute;
        // A failed open is not cached, so the next request tries the archive again.
        archive_read_free(a);
        return {};
    }

    QStringList content;
    qint64 count = 0;
    archive_entry *entry = nullptr;
    for(;;) {
        const int r = archive_read_next_header(a, &entry);
        // a warning (a name not in the locale's charset, say) still gives the entry
        if(r != ARCHIVE_OK && r != ARCHIVE_WARN)
            break;
        ++count;
        const QString name = LMCArchiveMember::name(entry);
        // An archive inside the archive is left out, even if its suffix is among the enabled ones.
        if(!name.isEmpty() && LMCArchiveMember::refusal(entry, name).isEmpty() && !isArchive(name, true)) {
            const QFileInfo info(name);
            // Both forms are tried because "a.tar.gz" has the suffix "gz" but the complete suffix
            // "tar.gz", while "my.photo.jpg" can match only by its plain suffix "jpg".
            if(suffixes.contains(info.suffix().toLower()) || suffixes.contains(info.completeSuffix().toLower()))
                content << name;
        }
        // every entry counts, and the one past the limit is still taken
        if(limited && count > limit)
            break;
    }

    const int freed = archive_read_free(a);
    if(freed != ARCHIVE_OK)
        qWarning() << "ERROR: archive_read_free() returned code of" << freed;

    // The list is cached already sorted, which is why the sort direction belongs in the key.
    LMCNaturalOrder::sort(content, s.getImageviewSortImagesAscending());

    const QMutexLocker lock(&m_archiveMutex);
    m_archiveContent.insert(cacheKey, content);
    return content;
}

void LMCScriptsImages::listArchiveContent(QString path) {

    qDebug() << "args: path =" << path;

    // A member path is cut down to its archive, and the signal carries that archive path, not the
    // path passed in.
    path = LMCHelper::getArchiveFileFromPath(path);
    const QString key = archiveCacheKey(path);

    QStringList cached;
    bool found = false;
    {
        // one look under the lock: two calls cannot both start a worker
        const QMutexLocker lock(&m_archiveMutex);
        const auto it = m_archiveContent.constFind(key);
        if(it != m_archiveContent.constEnd()) {
            cached = it.value();
            found = true;
        } else if(m_archiveLoading.contains(key)) {
            qDebug() << "Archive is currently being loaded. Waiting...";
            // The retry goes through all the checks again. If the other listing failed and left
            // nothing in the cache, this call starts a worker of its own.
            QTimer::singleShot(retryMs, this, [this, path]() { listArchiveContent(path); });
            return;
        } else {
            // The key is claimed under the same lock as the lookups. The worker has to remove it
            // again, or later calls for this listing would keep waiting.
            m_archiveLoading.append(key);
        }
    }

    if(found) {
        qDebug() << "Found cached content, using that.";
        // Emitted after the lock is released: a directly connected slot that asks for a listing
        // would otherwise block on the non-recursive mutex.
        Q_EMIT haveArchiveContentFor(path, cached);
        return;
    }

    QThreadPool::globalInstance()->start([this, path, key]() {
        const QStringList content = listArchiveContentWithoutThread(path, key);
        Q_EMIT haveArchiveContentFor(path, content);
        // The key goes only after the list has been cached, so a waiting call finds either the
        // running key or the finished list.
        const QMutexLocker lock(&m_archiveMutex);
        m_archiveLoading.removeOne(key);
    });
}

QString LMCScriptsImages::extractArchiveFileToTempLocation(QString path) {

    qDebug() << "args: path =" << path;

    QString member, archiveFile;
    if(!LMCHelper::splitContainerPath(path, LMCHelper::archiveMarker, member, archiveFile))
        return QString();

    qDebug() << "attempting to load archive with libarchive";

    LMCArchiveReader reader;
    const int opened = reader.open(archiveFile);
    if(opened != ARCHIVE_OK) {
        qWarning() << QStringLiteral("archive_read_open_filename() returned code of %1").arg(opened);
        return QString();
    }

    archive_entry *entry = nullptr;
    QString name;
    bool matched = false;
    for(;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        // a warning (a name not in the locale's charset, say) still gives the entry
        if(r != ARCHIVE_OK && r != ARCHIVE_WARN)
            break;
        name = LMCArchiveMember::name(entry);
        if(name.isEmpty())
            continue;
        // Without a member name, the first entry that has a suffix and is not refused is taken. A
        // named member is matched exactly, and its refusal is checked after the loop so that the
        // reason can be logged.
        if(member.isEmpty() ? !QFileInfo(name).suffix().isEmpty() && LMCArchiveMember::refusal(entry, name).isEmpty()
                            : name == member) {
            matched = true;
            break;
        }
    }
    if(!matched)
        return QString();

    // absolute names, ".." parts and links never reach the disk
    const QString refusal = LMCArchiveMember::refusal(entry, name);
    if(!refusal.isEmpty()) {
        qWarning() << QStringLiteral("Archive member \"%1\" not extracted: %2").arg(name, refusal);
        return QString();
    }

    const qint64 archiveBytes = QFileInfo(archiveFile).size();
    const QString tooLarge = LMCArchiveMember::headerRefusal(entry, name, archiveBytes);
    if(!tooLarge.isEmpty()) {
        qWarning().noquote() << tooLarge;
        return QString();
    }

    const QString root = extractionFolder();
    const QString target = LMCArchiveMember::confinedPath(root, name);
    const QString targetFolder = QFileInfo(target).absolutePath();
    // The order matters: an empty target stops the chain before any folder is created.
    if(target.isEmpty() || !QDir().mkpath(root) || !makeConfinedFolder(root, targetFolder)) {
        qWarning() << "Unable to extract file to temporary location.";
        return QString();
    }

    // streamed beside the target and renamed only once whole: a failed read leaves nothing
    QTemporaryFile tmp(targetFolder + QStringLiteral("/.extract-XXXXXX"));
    tmp.setAutoRemove(true);
    if(!tmp.open()) {
        qWarning() << "Unable to extract file to temporary location.";
        return QString();
    }

    // One error is enough to give up; the partly written temporary file then goes with tmp.
    const QStringList errors = LMCArchiveMember::copy(reader, entry, name, archiveBytes, tmp);
    if(!errors.isEmpty()) {
        for(const QString &e : errors)
            qWarning().noquote() << e;
        return QString();
    }

    if(!commitTemporary(tmp, target)) {
        qWarning() << "Unable to extract file to temporary location.";
        return QString();
    }
    qDebug() << "temporary file:" << target;
    return target;
}

int LMCScriptsImages::getDocumentPageCount(QString path) {
    qDebug() << "args: path =" << path;
    QPdfDocument doc;
    doc.load(LMCHelper::getPDFFileFromPath(path));
    if(doc.error() != QPdfDocument::Error::None) {
        qWarning() << "Error occurred loading PDF";
        return 0;
    }
    return doc.pageCount();
}

int LMCScriptsImages::getNumberDocumentPages(QString path) {
    qDebug() << "args: path =" << path;
    if(path.trimmed().isEmpty())
        return 0;
    QPdfDocument doc;
    doc.load(LMCHelper::getPDFFileFromPath(path));
    if(doc.error() != QPdfDocument::Error::None)
        return 0;
    return doc.pageCount();
}

QString LMCScriptsImages::extractDocumentPageToTempLocation(QString path) {

    qDebug() << "args: path =" << path;

    QString pageText, document;
    if(!LMCHelper::splitContainerPath(path, LMCHelper::pdfMarker, pageText, document))
        return QString();
    // Page numbers in paths count from 0, and a text that is no number also reads as 0.
    const int page = pageText.toInt();

    QPdfDocument doc;
    doc.load(document);
    if(doc.error() != QPdfDocument::Error::None) {
        qWarning() << "Error occurred loading PDF";
        return QString();
    }
    // past the end the page has no size to render at
    if(page < 0 || page >= doc.pageCount()) {
        qWarning() << QStringLiteral("Unable to read page %1").arg(page);
        return QString();
    }

    // Screens exist only with a GUI application; without one, or without a primary screen, 96 dpi
    // is used.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen != nullptr ? screen->physicalDotsPerInch() : 96.0;
    const int q = LMCSettingsCPP::get().getFiletypesPDFQuality();
    // the page's own size is outside input: bounded before anything is allocated
    const QSize size = pagePixelSize(doc.pagePointSize(page), dpi, q > 0 ? q : 150, LMCImagePluginPDF::renderLimitMB());

    // A page side that truncates to 0 gives an empty size, which is not rendered and ends in the
    // same failure as a null image.
    QImage img = size.isEmpty() ? QImage() : doc.render(page, size);
    if(img.isNull()) {
        qWarning() << QStringLiteral("Unable to read page %1").arg(page);
        return QString();
    }
    // transparent parts come out white; painted behind the page in place, as a second
    // image of a large page would double its memory
    {
        QPainter p(&img);
        // DestinationOver paints beneath what is already there. JPEG stores no alpha, so this must
        // happen before writing, and the block ends the painter by then.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(img.rect(), Qt::white);
    }

    const QString folder = extractionFolder();
    // Page 0 becomes "1.jpg". The name does not include the document, so the same page of another
    // document replaces it.
    const QString target = folder + QStringLiteral("/%1.jpg").arg(page + 1);
    // written beside the target and renamed once whole, as the archive members are
    QTemporaryFile tmp(folder + QStringLiteral("/.page-XXXXXX"));
    tmp.setAutoRemove(true);
    // The folder has to exist before the temporary file can be opened in it.
    if(!QDir().mkpath(folder) || !tmp.open()) {
        qWarning() << "Unable to save page" << page << "to" << target;
        return QString();
    }
    // The format is named outright, as the temporary file's name has no suffix to tell it.
    QImageWriter writer(&tmp, "jpg");
    if(!writer.write(img) || !commitTemporary(tmp, target)) {
        qWarning() << "Unable to save page" << page << "to" << target << ":" << writer.errorString();
        return QString();
    }
    qDebug() << "temporary file:" << target;
    return target;
}
