/*
 * Answers questions about paths, names, volumes and standard folders, shows the file dialogs, and
 * keeps short-lived copies of animated files. The path helpers work from their arguments alone.
 * Two things are shared: the set of network mount points, refilled by a timer and guarded by a
 * read-write lock, and a ring of five animated copies that belongs to the object's own thread. A
 * request for an animated file returns at once; a pool worker makes the copy, and a queued call
 * stores it and emits animatedCopyReady. cleanupTemporaryFiles raises a generation number, by
 * which copies still under way are recognised as stale and dropped.
 */
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include "images/lmc_imagehandler.h"
#include "lmc_configfiles.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"
#include "other/lmc_naturalorder.h"

#include <QCollator>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// A file that cannot be opened reads as empty text, in which cloudFolderFromConfig finds no key,
// so a missing client configuration ends as an empty folder.
QString readText(const QString &file) {
    QFile f(file);
    if(!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Subfolders of the cache that cleanupTemporaryFiles deletes with all they contain.
// "animatedfiles" must stay equal to the name used in handleAnimatedImagePathAndEncode. The names
// are appended to cacheDir() without a separator, so that path has to end in a slash.
const char *const temporaryFolders[] = {"animatedfiles", "archive", "clipboard", "motionphotos", "screenshots"};

} // namespace

// Made by main on the GUI thread before any worker can ask: the timer and the
// copies of animated files belong to that thread.
LMCScriptsFilesPaths::LMCScriptsFilesPaths() : QObject(), networkSharesTimer(this) {
    // 300000 ms are five minutes between two scans of the mounted volumes.
    networkSharesTimer.setInterval(300000);
    networkSharesTimer.setSingleShot(false);
    connect(&networkSharesTimer, &QTimer::timeout, this, &LMCScriptsFilesPaths::detectNetworkShares);
    // The first scan runs at once, so isOnNetwork has a filled set before the first timeout. It
    // also starts the timer, which is why there is no start() here.
    detectNetworkShares();
}

/***************************************************************************/
// paths and names

QString LMCScriptsFilesPaths::cleanPath(QString path) {

    // Noted before any change to the path, because QDir::cleanPath may fold the two leading
    // slashes into one.
    const bool network = path.startsWith(QLatin1String("//"));

    const QUrl url(path, QUrl::TolerantMode);
    if(url.isLocalFile())
        path = url.toLocalFile();
    else if(path.startsWith(QLatin1String("image://full/")))
        path = path.mid(13);
    else if(path.startsWith(QLatin1String("image://thumb/")))
        path = path.mid(14);

    // Only a link in the last part of the path is replaced, not a linked folder above it. A link
    // whose target is gone keeps its own path.
    const QFileInfo info(path);
    if(info.isSymLink() && QFileInfo::exists(info.symLinkTarget()))
        path = info.symLinkTarget();

    QString cleaned = QDir::cleanPath(path);
    // All leading slashes go before two are put back, so the result starts with exactly two
    // however many cleanPath left: "//nas/a/../b" ends as "//nas/b".
    if(network) {
        while(cleaned.startsWith(QLatin1Char('/')))
            cleaned.remove(0, 1);
        cleaned.prepend(QStringLiteral("//"));
    }
    return cleaned;
}

// Removes the one or two backslashes that stand before a drive letter: "\\C:\a" has its colon at
// index 3 and "\C:\a" at index 2, and both become "C:\a". A share such as "\\server\a" has no
// colon there and stays whole. The length checks keep at() inside the string.
static QString dropDriveBackslashes(QString path) {
    if(path.startsWith(QLatin1String("\\\\")) && path.length() > 3 && path.at(3) == QLatin1Char(':'))
        path.remove(0, 2);
    else if(path.startsWith(QLatin1Char('\\')) && path.length() > 2 && path.at(2) == QLatin1Char(':'))
        path.remove(0, 1);
    return path;
}

// The superfluous backslashes go first; where "/" is the native separator, the conversion itself
// changes nothing.
QString LMCScriptsFilesPaths::pathWithNativeSeparators(QString path) {
    return QDir::toNativeSeparators(dropDriveBackslashes(path));
}

// The drive prefix must be dropped before the replacement, since it is recognised by its
// backslashes: "\C:\pics\a.jpg" becomes "C:/pics/a.jpg".
QString LMCScriptsFilesPaths::pathFromNativeSeparators(QString path) {
    // also on this platform a path typed with backslashes is meant with "/"
    return dropDriveBackslashes(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Slashes are encoded too, so "/a b" becomes "%2Fa%20b" and the whole path can travel as one piece
// of a URL.
QString LMCScriptsFilesPaths::toPercentEncoding(QString str) {
    return QString::fromLatin1(str.toUtf8().toPercentEncoding());
}

// Decodes to bytes first and reads those as UTF-8, as a character outside ASCII is spread over
// several escapes. A "+" stays a plus and does not become a space.
QString LMCScriptsFilesPaths::fromPercentEncoding(QString str) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(str.toUtf8()));
}

// fromLocalFile keeps "#", "?" and "%" as parts of the name; parsed as a URL string, "a#1.png"
// would lose its end to a fragment.
QUrl LMCScriptsFilesPaths::localFileUrl(QString path) {
    if(path.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(path);
}

// Takes what follows the last dot: "a.tar.gz" gives "gz", while getCompleteSuffix gives "tar.gz".
QString LMCScriptsFilesPaths::getSuffix(QString path) {
    return QFileInfo(path).suffix();
}

QString LMCScriptsFilesPaths::getSuffixLowerCase(QString path) {
    return getSuffix(path).toLower();
}

QString LMCScriptsFilesPaths::getCompleteSuffix(QString path) {
    return QFileInfo(path).completeSuffix();
}

QString LMCScriptsFilesPaths::getCompleteSuffixLowerCase(QString path) {
    return getCompleteSuffix(path).toLower();
}

// Ends at the first dot: "a.tar.gz" gives "a", and a hidden file such as ".profile" gives an empty
// name.
QString LMCScriptsFilesPaths::getBasename(QString fullpath) {
    if(fullpath.isEmpty())
        return QString();
    return QFileInfo(fullpath).baseName();
}

// Passes the path through the same helper as getDir, so name and folder are taken from the same
// file and fit together.
QString LMCScriptsFilesPaths::getFilename(QString fullpath) {
    if(fullpath.isEmpty())
        return QString();
    return QFileInfo(LMCHelper::getContainerFileFromPath(fullpath)).fileName();
}

QString LMCScriptsFilesPaths::getDir(QString fullpath) {
    if(fullpath.isEmpty())
        return QString();
    return QFileInfo(LMCHelper::getContainerFileFromPath(fullpath)).absolutePath();
}

// Gives the last part of the path by name alone, without looking at the disk: "/a/b" gives "b",
// also when b is a file.
QString LMCScriptsFilesPaths::getDirname(QString fullpath) {
    if(fullpath.isEmpty())
        return QString();
    return QDir(fullpath).dirName();
}

// Cuts at the first "::ARC::", so "x::ARC::y" gives "x". A path without the marker comes back
// unchanged.
QString LMCScriptsFilesPaths::getFullArchivePath(QString path) {
    const qsizetype pos = path.indexOf(QLatin1String("::ARC::"));
    return pos < 0 ? path : path.left(pos);
}

bool LMCScriptsFilesPaths::isUrl(QString path) {
    for(const char *scheme : {"http://", "https://", "ftp://", "ftps://"})
        if(path.startsWith(QLatin1String(scheme)))
            return true;
    return false;
}

// QDir compares folders and not strings, so for a folder that exists a trailing slash or a "." in
// the path makes no difference.
bool LMCScriptsFilesPaths::areDirsTheSame(QString folder1, QString folder2) {
    qDebug() << "args: folder1 =" << folder1;
    qDebug() << "args: folder2 =" << folder2;
    return QDir(folder1) == QDir(folder2);
}

bool LMCScriptsFilesPaths::isFolder(QString path) {
    return QFileInfo(path).isDir();
}

// Links are followed, so a link whose target is gone counts as not existing.
bool LMCScriptsFilesPaths::doesItExist(QString path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

void LMCScriptsFilesPaths::sortNaturally(QStringList &list, bool ascending) {
    LMCNaturalOrder::sort(list, ascending);
}

QStringList LMCScriptsFilesPaths::getFoldersIn(QString path) {
    qDebug() << "args: path =" << path;
    // QDir takes an empty path for the working directory, whose folders would otherwise be listed.
    if(path.isEmpty())
        return QStringList();
    if(!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Hidden folders are left out because QDir::Hidden is not asked for; links to folders are
    // included.
    QStringList folders = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    sortNaturally(folders, true);
    return folders;
}

// QDir drops a trailing slash before QFileInfo cuts off the last part, so "/a/b/" gives "/a" and
// not "/a/b". The root stays the root.
QString LMCScriptsFilesPaths::goUpOneLevel(QString path) {
    // by name, so that a folder that is gone still has a parent
    return QFileInfo(QDir(path).absolutePath()).absolutePath();
}

// A file that does not exist gives an invalid QDateTime, which the caller can test with isValid().
QDateTime LMCScriptsFilesPaths::getFileModified(QString path) {
    return QFileInfo(path).lastModified();
}

QString LMCScriptsFilesPaths::getFileType(QString path) {
    if(path.isEmpty())
        return QString();
    return QMimeDatabase().mimeTypeForFile(path).name();
}

// An empty path gives an empty text, but a file that is missing has size 0 and reads "0 B".
QString LMCScriptsFilesPaths::getFileSizeHumanReadable(QString path) {
    if(path.isEmpty())
        return QString();
    return humanReadableSize(QFileInfo(path).size());
}

// Divides by 1024 until the value falls below 1024 and keeps at most two decimals. 1536 bytes
// become 1.5 after one step, are written as "1.50" and returned as "1.5 KB".
QString LMCScriptsFilesPaths::humanReadableSize(qint64 bytes) {
    double x = static_cast<double>(bytes);
    if(x < 1024)
        return QStringLiteral("%1 B").arg(x);

    static const char *const units[] = {"B", "KB", "MB", "GB", "TB"};
    int unit = 0;
    // At most four divisions, so unit ends at index 4 and never leaves the table. Sizes beyond
    // that stay in TB: 2048 TB is shown as such.
    for(int i = 0; i < 4; ++i) {
        ++unit;
        x /= 1024;
        if(x < 1024)
            break;
    }
    // With two fixed decimals the end is either ".00", which goes whole, or a single "0" to drop:
    // "2.00" becomes "2", "1.50" becomes "1.5", and "1.05" stays.
    QString number = QString::number(x, 'f', 2);
    if(number.endsWith(QLatin1String(".00")))
        number.chop(3);
    else if(number.endsWith(QLatin1Char('0')))
        number.chop(1);
    return QStringLiteral("%1 %2").arg(number, QLatin1String(units[unit]));
}

// Counts in units of 1024 cubed and rounds to two decimals by way of hundredths: 1610612736 bytes
// give 1.5, and a few megabytes round to 0.
double LMCScriptsFilesPaths::convertBytesToGB(qint64 bytes) {
    return std::round(static_cast<double>(bytes) / 1073741824.0 * 100.0) / 100.0;
}

// Returns HTML for a tooltip. A name narrower than 250 pixels stays on one line, while a longer
// one is broken into lines of up to 200 pixels. The gap between the limits keeps a name just over
// 200 from leaving a tiny second line.
QString LMCScriptsFilesPaths::createTooltipFilename(QString fname) {
    const QFontMetrics fm(QGuiApplication::font());
    if(fm.horizontalAdvance(fname) < 250)
        return fname.toHtmlEscaped();

    QStringList lines;
    QString line;
    for(const QChar ch : std::as_const(fname)) {
        if(fm.horizontalAdvance(line + ch) <= 200) {
            line += ch;
        } else {
            lines << line;
            line = ch;
        }
    }
    // The loop stores a line only when the next character overflows it, so the last one is still
    // pending here.
    lines << line;
    // Newlines serve as placeholders during the escaping. With "<br>" inserted first,
    // toHtmlEscaped would turn the tags into visible text.
    return lines.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

// Climbs from the folder of currentFile and at each level searches the siblings of the folder just
// left, nearest first: from "/p/q/b" with direction 1 it tries "/p/q/c", then "/p/q/d", then
// climbs and tries what follows "/p/q". Direction -1 goes the other way. The counters are copies
// owned by this call, but the helper lowers them by reference, so all searched folders draw on one
// budget. Empty when nothing was found.
QString LMCScriptsFilesPaths::getSiblingFile(QString currentFile, int direction, int remainingIteration, int remainingLevelUp,
                                             int remainingLevelDown) {

    // Fetched once and handed down by reference, so the recursion does not ask the image handler
    // again for each folder.
    const QSet<QString> suffixes = LMCImageHandler::get().getEnabledSuffixes(QStringLiteral("all"));
    const QSet<QString> mimetypes = LMCImageHandler::get().getEnabledMimetypes(QStringLiteral("all"));

    QDir current(QFileInfo(currentFile).absolutePath());
    QString result;

    while(remainingIteration > 0 && remainingLevelUp > 0) {

        // Must be read before cdUp changes current, as the siblings are counted from this name.
        const QString name = current.dirName();
        if(!current.cdUp())
            break;
        // Each step up allows one more step down, because the siblings found there lie one level
        // higher than those before.
        ++remainingLevelDown;
        --remainingLevelUp;

        // The search ends at the root before its folders are listed, so for "/a/x.jpg" the
        // neighbours of "/a" are not tried.
        if(current.isRoot())
            break;

        qDebug() << "Going up to folder:" << current.absolutePath();
        QStringList siblings = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        sortNaturally(siblings, true);
        // This is -1 when the folder left is not in the list, as with a hidden one. Backwards
        // nothing is tried then; forwards the search begins with the first sibling.
        const qsizetype index = siblings.indexOf(name);

        if(direction == -1) {
            // Walks from the nearest preceding sibling to the first. Passing false also turns the
            // order of the subfolders inside each sibling.
            for(qsizetype i = index - 1; i >= 0 && index > 0; --i) {
                result = _findFirstFileinFolderAndSubFolder(current.absoluteFilePath(siblings.at(i)), false, remainingIteration,
                                                            remainingLevelDown, suffixes, mimetypes);
                if(!result.isEmpty() || remainingIteration < 1)
                    break;
            }
        } else if(direction == 1) {
            for(qsizetype i = index + 1; i < siblings.size() && result.isEmpty() && remainingIteration > 0; ++i)
                result = _findFirstFileinFolderAndSubFolder(current.absoluteFilePath(siblings.at(i)), true, remainingIteration,
                                                            remainingLevelDown, suffixes, mimetypes);
        }

        if(!result.isEmpty())
            break;
    }

    return result;
}

// Looks through the folder's own files first and then goes depth-first into its subfolders. Both
// counters are references shared by the whole search and are not restored on return. iterations is
// merely counted here; getSiblingFile compares it with zero between siblings. Once levelsDown
// reaches 0 no further folder opens its subfolders, though a loop already running finishes its
// list.
QString LMCScriptsFilesPaths::_findFirstFileinFolderAndSubFolder(const QString &folder, bool ascending, int &iterations, int &levelsDown,
                                                                 const QSet<QString> &suffixes, const QSet<QString> &mimetypes) {

    qDebug() << "Checking folder:" << folder;
    --iterations;

    const QDir dir(folder);
    QStringList files = dir.entryList(QDir::Files);
    if(!files.isEmpty()) {
        qDebug() << "Found" << files.size() << "files, checking for supported file types";
        // Ascending for both directions: the parameter turns only the order of subfolders, not of
        // files.
        sortNaturally(files, true);
        QMimeDatabase db;
        for(const QString &file : std::as_const(files)) {
            const QString candidate = dir.absolutePath() + QLatin1Char('/') + file;
            // The set lookup comes first because it needs the name alone. The MIME database, which
            // may have to read the file, is asked only when the suffix is not enabled.
            if(suffixes.contains(QFileInfo(file).suffix().toLower()) || mimetypes.contains(db.mimeTypeForFile(candidate).name()))
                return candidate;
        }
    }

    if(levelsDown > 0) {
        // Links are left out, so a link to a folder further up cannot lead the recursion in a
        // circle.
        QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        if(!subfolders.isEmpty()) {
            qDebug() << "Found" << subfolders.size() << "subfolder, checking their contents";
            sortNaturally(subfolders, ascending);
            for(const QString &sub : std::as_const(subfolders)) {
                --levelsDown;
                const QString result = _findFirstFileinFolderAndSubFolder(dir.absoluteFilePath(sub), ascending, iterations, levelsDown,
                                                                          suffixes, mimetypes);
                if(!result.isEmpty())
                    return result;
            }
        }
    }

    return QString();
}

/***************************************************************************/
// volumes and caching

bool LMCScriptsFilesPaths::isNetworkFileSystemType(const QByteArray &type) {
    // The type must match an entry exactly, with its case and any "fuse." prefix. A file system
    // not listed here is treated as local.
    static const QSet<QByteArray> types{"cifs",      "smb3",       "smbfs",          "nfs",         "nfs4",       "sshfs",
                                        "fuse.sshfs", "davfs",     "fuse.davfs2",    "9p",          "ceph",       "fuse.ceph",
                                        "glusterfs", "fuse.glusterfs", "fuse.rclone", "fuse.s3fs", "afs",        "ncpfs",
                                        "lustre"};
    return types.contains(type);
}

// Compares text only: neither links nor ".." are resolved, so both paths should come in the same
// cleaned form. An empty folder, such as an exclusion that is not set, contains nothing.
bool LMCScriptsFilesPaths::isPathInFolder(const QString &path, const QString &folder) {
    if(folder.isEmpty())
        return false;
    QString f = folder;
    while(f.length() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    // The root needs its own case: with a slash appended it would be "//", with which ordinary
    // absolute paths do not begin.
    if(f == QLatin1String("/"))
        return path.startsWith(f);
    // "/mnt/nas" must not claim "/mnt/nas2"
    return path == f || path.startsWith(f + QLatin1Char('/'));
}

void LMCScriptsFilesPaths::detectNetworkShares() {
    // Filled without the lock, as asking for the volumes can take time. Readers in isOnNetwork
    // wait only for the swap below.
    QSet<QString> shares;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for(const QStorageInfo &volume : volumes) {
        if(!volume.isValid())
            continue;
        // A root mounted over the network is skipped, since as a prefix it would put every
        // absolute path on the network.
        if(volume.rootPath() == QLatin1String("/"))
            continue;
        if(isNetworkFileSystemType(volume.fileSystemType()))
            shares.insert(volume.rootPath());
    }
    {
        QWriteLocker lock(&m_sharesLock);
        // The old set moves into the local variable and is freed after the lock is released.
        networkShares.swap(shares);
    }
    // A QTimer may only be started from its own thread, so a scan run elsewhere queues the call.
    // Starting a running timer restarts it, and the next scan comes a full interval after this
    // one.
    if(QThread::currentThread() == thread())
        networkSharesTimer.start();
    else
        QMetaObject::invokeMethod(&networkSharesTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

bool LMCScriptsFilesPaths::isOnNetwork(QString filename) {
    QReadLocker lock(&m_sharesLock);
    for(const QString &share : std::as_const(networkShares))
        if(isPathInFolder(filename, share))
            return true;
    return false;
}

// Returns the root path of the volume that holds path, for example a mount point, and an empty
// text if the volume cannot be determined.
QString LMCScriptsFilesPaths::getWindowsDriveLetter(QString path) {
    if(path.isEmpty())
        return QString();
    const QStorageInfo info(path);
    if(!info.isValid())
        return QString();
    return info.rootPath();
}

// The configured folders are compared first, and the share list with its lock is consulted only
// when they do not match and network shares are excluded. Unset folders match nothing, because
// isPathInFolder refuses an empty one.
bool LMCScriptsFilesPaths::isExcludeDirFromCaching(QString filename) {
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    for(const QString &folder : {s.getThumbnailsExcludeDropBox(), s.getThumbnailsExcludeNextcloud(), s.getThumbnailsExcludeOwnCloud()})
        if(isPathInFolder(filename, folder))
            return true;
    const QStringList folders = s.getThumbnailsExcludeFolders();
    for(const QString &folder : folders)
        if(isPathInFolder(filename, folder))
            return true;
    if(s.getThumbnailsExcludeNetworkShares())
        return isOnNetwork(filename);
    return false;
}

/***************************************************************************/
// locations

QString LMCScriptsFilesPaths::getHomeDir() {
    return QDir::homePath();
}

QString LMCScriptsFilesPaths::getTempDir() {
    return QDir::tempPath();
}

QString LMCScriptsFilesPaths::getApplicationCacheDir() {
    return LMCConfigFiles::get().cacheDir();
}

// A personal account wins over a business one. Broken JSON, or an entry of the wrong type, turns
// into empty objects and strings on the way and so ends as an empty path.
QString LMCScriptsFilesPaths::dropboxFolderFromInfo(const QByteArray &json) {
    const QJsonObject obj = QJsonDocument::fromJson(json).object();
    for(const char *account : {"personal", "business"}) {
        QString path = obj.value(QLatin1String(account)).toObject().value(QLatin1String("path")).toString();
        if(path.isEmpty())
            continue;
        if(path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    }
    return QString();
}

QString LMCScriptsFilesPaths::cloudFolderFromConfig(const QString &text) {
    static const QString key = QStringLiteral("0\\Folders\\1\\localPath=");
    const qsizetype pos = text.indexOf(key);
    // the key in the first line of the file counts as well
    if(pos < 0)
        return QString();
    const qsizetype start = pos + key.length();
    // Without a final newline end is -1, and the path then runs to the end of the text.
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    QString path = text.mid(start, end < 0 ? -1 : end - start);
    // The carriage return must go before the slash, as it would hide it: "/home/u/cloud/\r"
    // becomes "/home/u/cloud".
    if(path.endsWith(QLatin1Char('\r')))
        path.chop(1);
    if(path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString LMCScriptsFilesPaths::findDropBoxFolder() {
    QFile f(QDir::homePath() + QStringLiteral("/.dropbox/info.json"));
    if(!f.open(QIODevice::ReadOnly))
        return QString();
    return dropboxFolderFromInfo(f.readAll());
}

QString LMCScriptsFilesPaths::findNextcloudFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return cloudFolderFromConfig(readText(config + QStringLiteral("/Nextcloud/nextcloud.cfg")));
}

QString LMCScriptsFilesPaths::findOwnCloudFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return cloudFolderFromConfig(readText(config + QStringLiteral("/ownCloud/owncloud.cfg")));
}

void LMCScriptsFilesPaths::openInDefaultFileManager(QString filename) {
    qDebug() << "args: filename =" << filename;

    const QString file = QFileInfo(filename).absoluteFilePath();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(file).absolutePath());

    // The request for ShowItems lets the file manager show the file itself in its folder. Without
    // a session bus only the folder can be opened.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if(!bus.isConnected()) {
        QDesktopServices::openUrl(folder);
        return;
    }
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                                                      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    msg << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // Sent asynchronously, so a slow file manager does not block the interface. The watcher is a
    // child of this object and goes with it if no answer comes.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(msg), this);
    // folder is captured by value because the answer arrives after this method has returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [folder](QDBusPendingCallWatcher *w) {
        // no file manager offers the interface: at least show the folder
        if(w->isError())
            QDesktopServices::openUrl(folder);
        w->deleteLater();
    });
}

/***************************************************************************/
// dialogs

QString LMCScriptsFilesPaths::openDialogNameFilter(const QSet<QString> &endings) {
    // For jpg and png this gives "*.jpg *.png;;All Files (*)"; the order of the endings is not
    // fixed, as they come from a QSet.
    if(endings.isEmpty())
        return QString();
    // "*.*" would hide files without any suffix on this platform
    return QStringLiteral("*.") + QStringList(endings.begin(), endings.end()).join(QStringLiteral(" *.")) + QStringLiteral(";;All Files (*)");
}

QString LMCScriptsFilesPaths::saveDialogProposedName(const QString &preselectFile) {
    // complete base name, "." and complete suffix; a name without a suffix stays as
    // it is instead of getting a lone dot
    return QFileInfo(preselectFile).fileName();
}

QString LMCScriptsFilesPaths::saveDialogResult(const QString &selected, const QString &suffix) {
    // An empty selection must stay empty, or a suffix would be hung on it and turn a cancelled
    // dialog into a file name.
    if(selected.isEmpty())
        return QString();
    // Only a name without any suffix gets one: "/a/pic" with "png" becomes "/a/pic.png", while
    // "/a/pic.jpg" keeps the ending the user typed.
    if(QFileInfo(selected).suffix().isEmpty() && !suffix.isEmpty())
        return selected + QLatin1Char('.') + suffix;
    return selected;
}

QStringList LMCScriptsFilesPaths::openFilesFromDialog(QString buttonlabel, QString preselectFile, QSet<QString> endings) {
    qDebug() << "args: buttonlabel =" << buttonlabel;
    qDebug() << "args: preselectFile =" << preselectFile;
    qDebug() << "args: endings =" << endings;

    QFileDialog dlg;
    // the settings manager's own window stays on top: the dialog must show above it
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    dlg.setFileMode(QFileDialog::ExistingFiles);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setLabelText(QFileDialog::Accept, buttonlabel);
    if(!endings.isEmpty())
        dlg.setNameFilter(openDialogNameFilter(endings));
    const QFileInfo info(preselectFile);
    // An existing file is selected inside its folder. Anything else is taken as the folder to
    // start in.
    if(info.isFile()) {
        dlg.setDirectory(info.absolutePath());
        dlg.selectFile(info.fileName());
    } else {
        dlg.setDirectory(preselectFile);
    }
    if(dlg.exec() != QDialog::Accepted)
        return QStringList();
    return dlg.selectedFiles();
}

QString LMCScriptsFilesPaths::openFileFromDialog(QString buttonlabel, QString preselectFile, QSet<QString> endings) {
    qDebug() << "args: buttonlabel =" << buttonlabel;
    qDebug() << "args: preselectFile =" << preselectFile;
    qDebug() << "args: endings =" << endings;
    const QStringList files = openFilesFromDialog(buttonlabel, preselectFile, endings);
    // The shared dialog allows several files to be picked; only the first is used here. Empty
    // after a cancel.
    return files.isEmpty() ? QString() : files.first();
}

QString LMCScriptsFilesPaths::selectFileFromDialog(QString buttonlabel, QString preselectFile, QString suffix, bool confirmOverwrite) {
    qDebug() << "args: buttonlabel =" << buttonlabel;
    qDebug() << "args: preselectFile =" << preselectFile;
    qDebug() << "args: suffix =" << suffix;
    qDebug() << "args: confirmOverwrite =" << confirmOverwrite;

    QFileDialog dlg;
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setLabelText(QFileDialog::Accept, buttonlabel);
    // QFileDialog asks before overwriting by default, so the option is needed only to turn the
    // question off.
    if(!confirmOverwrite)
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setNameFilter(QStringLiteral("*.") + suffix + QStringLiteral(";;All Files (*)"));
    dlg.setDirectory(QFileInfo(preselectFile).absolutePath());
    dlg.selectFile(saveDialogProposedName(preselectFile));
    if(dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return saveDialogResult(dlg.selectedFiles().first(), suffix);
}

// Takes the suffix for the filter and the result from the preselected file: "/a/b.png" proposes
// and completes with "png".
QString LMCScriptsFilesPaths::selectFileFromDialog(QString buttonlabel, QString preselectFile, bool confirmOverwrite) {
    return selectFileFromDialog(buttonlabel, preselectFile, QFileInfo(preselectFile).suffix(), confirmOverwrite);
}

QString LMCScriptsFilesPaths::selectFolderFromDialog(QString buttonlabel, QString preselectFolder) {
    qDebug() << "args: buttonlabel =" << buttonlabel;
    qDebug() << "args: preselectFolder =" << preselectFolder;

    QFileDialog dlg;
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setLabelText(QFileDialog::Accept, buttonlabel);
    dlg.setDirectory(preselectFolder);
    dlg.selectFile(QFileInfo(preselectFolder).baseName());
    if(dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString LMCScriptsFilesPaths::getExistingDirectory(QString startDir) {
    qDebug() << "args: startDir =" << startDir;
    QFileDialog dlg;
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    dlg.setDirectory(startDir);
    if(dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString LMCScriptsFilesPaths::saveLogToFile(QString txt) {
    qDebug() << "args: txt.length = " << txt.length();

    const QString proposed = QDir::homePath() + QStringLiteral("/lumento-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm")) + QStringLiteral(".log");
    const QString target = QFileDialog::getSaveFileName(nullptr, QString(), proposed, QString());
    if(target.isEmpty())
        return QString();
    // The answer is turned round: a path means that writing to it failed, and an empty text means
    // success. A cancelled dialog also gives an empty text.
    return writeLogFile(target, txt) ? QString() : target;
}

bool LMCScriptsFilesPaths::writeLogFile(QString path, QString txt) {
    qDebug() << "args: path =" << path;

    // a full disk or a lost folder must not leave half a log in place of the old file
    QSaveFile file(path);
    if(!file.open(QIODevice::WriteOnly)) {
        qWarning() << "ERROR opening file for saving log." << path << file.errorString();
        return false;
    }
    const QByteArray data = txt.toUtf8();
    // A short write counts as failure. The text has gone to a temporary file so far, so cancelling
    // leaves an existing log as it was.
    if(file.write(data) != data.size()) {
        qWarning() << "LMCScriptsFilesPaths::writeLogFile: writing failed:" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    // The new file takes its target's name only here, so success cannot be reported before commit
    // has returned true.
    if(!file.commit()) {
        qWarning() << "LMCScriptsFilesPaths::writeLogFile: saving failed:" << path << file.errorString();
        return false;
    }
    return true;
}

/***************************************************************************/
// temporary files

namespace {

// A copy of source in folder under a fresh unpredictable name, so nothing else can
// plant a file there; empty when there is nothing to copy or the copy failed.
QString copyAnimatedFile(const QString &source, const QString &folder) {
    const QFileInfo info(source);
    // 268435456 bytes are 256 MiB; a file of exactly this size is still copied.
    if(!info.isFile() || info.size() > 268435456)
        return QString();
    // Made for each copy, because cleanupTemporaryFiles may have removed the folder in the
    // meantime.
    QDir().mkpath(folder);
    const QString suffix = info.suffix();
    // The six X are replaced by random characters, and the original suffix is kept behind them.
    QTemporaryFile tmp(folder + QStringLiteral("/tempXXXXXX") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    // The file has to outlive this object, which would otherwise delete it on return. The failure
    // branch below therefore removes it by hand.
    tmp.setAutoRemove(false);
    QFile in(source);
    bool ok = tmp.open() && in.open(QIODevice::ReadOnly);
    // Copies in pieces of 1 MiB, so a large file is not held in memory whole. An empty piece
    // before the end means a read error and stops the loop, which would otherwise not end.
    while(ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && tmp.write(chunk) == chunk.size();
    }
    // Pushes out buffered data while an error can still be noticed, before the name is handed on.
    ok = ok && tmp.flush();
    if(!ok) {
        qWarning() << "Unable to copy animated file" << source << ":" << (tmp.isOpen() ? in.errorString() : tmp.errorString());
        if(tmp.isOpen())
            tmp.remove();
        return QString();
    }
    return tmp.fileName();
}

// Deletes on a pool thread, so the interface does not wait for the disk. The name is captured by
// value, as the caller's string may change at once.
void removeLater(const QString &file) {
    QThreadPool::globalInstance()->start([file]() { QFile::remove(file); });
}

} // namespace

QString LMCScriptsFilesPaths::handleAnimatedImagePathAndEncode(QString path) {
    qDebug() << "args: path =" << path;

    // showing one of our own copies again: it must not be replaced by itself
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for(const QString &copy : std::as_const(m_animatedCopies))
        if(!copy.isEmpty() && copy == absolute)
            return toPercentEncoding(path);

    // Files up to 256 MiB are copied, on a worker: the original answers until
    // animatedCopyReady brings the copy.
    const QString folder = LMCConfigFiles::get().cacheDir() + QStringLiteral("animatedfiles");
    // Read before the worker starts, so a cleanup during the copying makes this number differ from
    // the current one.
    const quint64 generation = m_animatedGeneration;
    QThreadPool::globalInstance()->start([this, path, folder, generation]() {
        const QString copy = copyAnimatedFile(path, folder);
        if(copy.isEmpty())
            return;
        // The result returns to this object's thread through its event queue, so the slots and the
        // index need no lock.
        QMetaObject::invokeMethod(this, [this, path, copy, generation]() { takeAnimatedCopy(path, copy, generation); },
                                  Qt::QueuedConnection);
    });
    return toPercentEncoding(path);
}

void LMCScriptsFilesPaths::takeAnimatedCopy(const QString &original, const QString &copy, quint64 generation) {
    // made before the copies were cleaned up: nobody asked for it any more
    if(generation != m_animatedGeneration) {
        removeLater(copy);
        return;
    }
    // The five slots form a ring: after index 4 comes 0, so the sixth copy takes the slot of the
    // first and its file is deleted.
    QString &slot = m_animatedCopies[animatedTempIndex];
    animatedTempIndex = (animatedTempIndex + 1) % 5;
    if(!slot.isEmpty())
        removeLater(slot);
    // Stored as an absolute path, since handleAnimatedImagePathAndEncode compares it with one. It
    // has to be set before the signal, so that a receiver asking for the copy straight away finds
    // it recognised.
    slot = QFileInfo(copy).absoluteFilePath();
    Q_EMIT animatedCopyReady(original, slot);
}

void LMCScriptsFilesPaths::cleanupTemporaryFiles() {
    const QString cache = LMCConfigFiles::get().cacheDir();
    for(const char *name : temporaryFolders) {
        QDir dir(cache + QLatin1String(name));
        if(dir.exists())
            dir.removeRecursively();
    }
    // The files are gone with their folder, so the slots must not name them any longer.
    for(QString &copy : m_animatedCopies)
        copy.clear();
    // Copies still being made carry the old number, and takeAnimatedCopy deletes them on arrival
    // instead of announcing them.
    ++m_animatedGeneration;
}

bool LMCScriptsFilesPaths::setThumbnailBaseCacheDir(QString dir) {
    qDebug() << "args dir =" << dir;
    return LMCConfigFiles::get().setThumbnailCacheBaseDir(dir);
}
