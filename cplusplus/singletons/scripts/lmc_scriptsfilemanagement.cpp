#include "singletons/scripts/lmc_scriptsfilemanagement.h"

#include "singletons/other/lmc_filefoldermodelcpp.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// failures that carry no error number of the system
constexpr int NotRegularFile = -1;
constexpr int NoTrashName = -2;
constexpr int NoReason = -3;

// The error number of the call that just failed; a call that set none still failed.
int lastErrno() {
    return errno != 0 ? errno : NoReason;
}

// What the user reads for a failure: the common ones in our words, the rest as the
// system words them.
QString errorText(int error) {
    switch(error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("filedialog", "permission denied");
    case EROFS:
        return QCoreApplication::translate("filedialog", "the drive is read-only");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("filedialog", "no space left on the drive");
    case ENOENT:
        return QCoreApplication::translate("filedialog", "no such file or folder");
    case ENOTDIR:
        return QCoreApplication::translate("filedialog", "a part of the path is not a folder");
    case EISDIR:
        return QCoreApplication::translate("filedialog", "a folder is in the way");
    case ENAMETOOLONG:
        return QCoreApplication::translate("filedialog", "the name is too long");
    case EEXIST:
        return QCoreApplication::translate("filedialog", "a file of that name exists already");
    case EIO:
        return QCoreApplication::translate("filedialog", "the drive reported a read or write error");
    case NotRegularFile:
        return QCoreApplication::translate("filedialog", "not a regular file");
    case NoTrashName:
        return QCoreApplication::translate("filedialog", "no free name in the trash");
    case NoReason:
        return QCoreApplication::translate("filedialog", "the system gave no reason");
    default:
        return systemError(error);
    }
}

bool lexists(const QString &path, struct stat *st = nullptr) {
    struct stat own;
    return ::lstat(encoded(path).constData(), st != nullptr ? st : &own) == 0;
}

QString absoluteClean(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A rename that fails where the target exists. File systems without the flag get a
// hard link and an unlink, which cannot replace either.
int renameNoReplace(const QString &from, const QString &to) {
    const QByteArray f = encoded(from);
    const QByteArray t = encoded(to);
    if(::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if(errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return -1;
    if(::link(f.constData(), t.constData()) != 0)
        return -1;
    if(::unlink(f.constData()) != 0) {
        const int error = errno;
        ::unlink(t.constData());
        errno = error;
        return -1;
    }
    return 0;
}

bool writeAll(int fd, const QByteArray &data) {
    const char *p = data.constData();
    qsizetype left = data.size();
    while(left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if(n < 0 && errno == EINTR)
            continue;
        if(n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The bytes of a regular file into a new file beside the target, which then takes
// the target's name: the target gives way only to a complete copy, and a failure
// leaves it as it was and removes the new file. Returns 0 or what failed.
int copyThroughTemporary(const QString &source, const QString &target, bool replace) {

    struct stat sourceStat;
    if(::stat(encoded(source).constData(), &sourceStat) != 0) {
        const int error = lastErrno();
        qWarning() << "ERROR: The file could not be read:" << source << "-" << systemError(error);
        return error;
    }
    if(!S_ISREG(sourceStat.st_mode)) {
        qWarning() << "ERROR: Not a regular file:" << source;
        return NotRegularFile;
    }
    QFile in(source);
    // the error number is read before anything else can set one
    errno = 0;
    if(!in.open(QIODevice::ReadOnly)) {
        const int error = lastErrno();
        qWarning() << "ERROR: The file could not be read:" << source << "-" << in.errorString();
        return error;
    }

    const QFileInfo targetInfo(target);
    QTemporaryFile out(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    errno = 0;
    if(!out.open()) {
        const int error = lastErrno();
        qWarning() << "ERROR: No file can be written beside" << target << "-" << out.errorString();
        return error;
    }

    QByteArray buffer;
    while(!in.atEnd()) {
        errno = 0;
        buffer = in.read(1 << 20);
        if(in.error() != QFileDevice::NoError) {
            const int error = lastErrno();
            qWarning() << "ERROR: The file could not be read:" << source << "-" << in.errorString();
            return error;
        }
        errno = 0;
        if(out.write(buffer) != buffer.size()) {
            const int error = lastErrno();
            qWarning() << "ERROR: The copy could not be written:" << out.fileName() << "-" << out.errorString();
            return error;
        }
    }

    struct stat st;
    if(::fstat(in.handle(), &st) == 0)
        ::fchmod(out.handle(), st.st_mode & 07777);
    errno = 0;
    if(!out.flush() || ::fsync(out.handle()) != 0) {
        const int error = lastErrno();
        qWarning() << "ERROR: The copy could not be written:" << out.fileName() << "-" << out.errorString();
        return error;
    }

    const int result = replace ? std::rename(encoded(out.fileName()).constData(), encoded(target).constData())
                               : renameNoReplace(out.fileName(), target);
    if(result != 0) {
        const int error = lastErrno();
        qWarning() << "ERROR: The copy could not take the name" << target << "-" << systemError(error);
        return error;
    }
    out.setAutoRemove(false);
    return 0;
}

QString dataHome() {
    // a relative value is no value
    const QString env = qEnvironmentVariable("XDG_DATA_HOME");
    if(env.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(env);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}

// Makes each missing folder of the path for the user alone. Returns 0 or what failed.
int makePrivateFolders(const QString &path) {
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for(const QString &part : parts) {
        current += QLatin1Char('/') + part;
        if(::mkdir(encoded(current).constData(), 0700) != 0 && errno != EEXIST) {
            const int error = lastErrno();
            qWarning() << "ERROR: Unable to make the folder" << current << "-" << systemError(error);
            return error;
        }
    }
    struct stat st;
    if(::stat(encoded(path).constData(), &st) != 0)
        return lastErrno();
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// A trash folder with "files" and "info". Below another volume's top folder, where
// others may have put things first, each of them must be a folder of ours, no link.
// Returns 0 or what failed.
int makeTrashFolder(const QString &trash, bool strict) {
    for(const QString &folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        if(::mkdir(encoded(folder).constData(), 0700) != 0 && errno != EEXIST) {
            const int error = lastErrno();
            qWarning() << "ERROR: Unable to make the trash folder" << folder << "-" << systemError(error);
            return error;
        }
        struct stat st;
        const int found = strict ? ::lstat(encoded(folder).constData(), &st) : ::stat(encoded(folder).constData(), &st);
        if(found != 0 || !S_ISDIR(st.st_mode) || (strict && st.st_uid != ::getuid())) {
            const int error = found != 0 ? lastErrno() : !S_ISDIR(st.st_mode) ? ENOTDIR : EPERM;
            qWarning() << "ERROR: Not usable as a trash folder:" << folder;
            return error;
        }
    }
    return 0;
}

// The device of the nearest folder of the path that exists.
dev_t deviceOf(QString path) {
    struct stat st;
    while(::stat(encoded(path).constData(), &st) != 0) {
        const QString up = QFileInfo(path).absolutePath();
        if(up == path)
            return dev_t(-1);
        path = up;
    }
    return st.st_dev;
}

// The highest folder above the path on the same volume.
QString topFolderOf(const QString &path, dev_t device) {
    QString current = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    while(current != QStringLiteral("/") && !current.isEmpty()) {
        const QString up = QFileInfo(current).absolutePath();
        struct stat st;
        if(::stat(encoded(up).constData(), &st) != 0 || st.st_dev != device)
            break;
        current = up;
    }
    return current;
}

// The trash of the file's volume: the home trash for the home volume, else one below
// the volume's top folder. Nothing leaves its volume, so a file there fails instead.
// On a failure error says why where the system said it, else it is 0.
QString trashFor(const QString &path, dev_t device, int &error) {
    error = 0;
    const QString home = dataHome();
    if(deviceOf(home) == device) {
        const QString trash = home + QStringLiteral("/Trash");
        error = makePrivateFolders(home);
        if(error == 0)
            error = makeTrashFolder(trash, false);
        return error == 0 ? trash : QString();
    }
    return LMCScriptsFileManagement::topdirTrash(topFolderOf(path, device));
}

// "a.jpg", "a.2.jpg", "a.3.jpg" …
QString trashName(const QString &name, int n) {
    if(n < 2)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if(dot <= 0)
        return name + QLatin1Char('.') + QString::number(n);
    return name.left(dot) + QLatin1Char('.') + QString::number(n) + name.mid(dot);
}

// The information file first, made with O_EXCL, so two trashings never share a name;
// then the file by a rename that never replaces. Returns the path in "files", or ""
// and in error what failed.
QString moveIntoTrash(const QString &path, const QString &trash, int &error) {
    const QByteArray info = LMCScriptsFileManagement::trashInfoText(path, QDateTime::currentDateTime()).toUtf8();
    const QString name = QFileInfo(path).fileName();
    for(int n = 1; n < 10000; ++n) {
        const QString candidate = trashName(name, n);
        const QString infoPath = trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo");
        const QString target = trash + QStringLiteral("/files/") + candidate;

        const int fd = ::open(encoded(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if(fd < 0) {
            if(errno == EEXIST)
                continue;
            error = lastErrno();
            qWarning() << "ERROR: Unable to write the trash information" << infoPath << "-" << systemError(error);
            return QString();
        }
        errno = 0;
        const bool written = writeAll(fd, info) && ::fsync(fd) == 0;
        const int writeError = lastErrno();
        ::close(fd);
        if(!written) {
            ::unlink(encoded(infoPath).constData());
            error = writeError;
            qWarning() << "ERROR: Unable to write the trash information" << infoPath << "-" << systemError(error);
            return QString();
        }

        if(renameNoReplace(path, target) == 0)
            return target;
        error = lastErrno();
        ::unlink(encoded(infoPath).constData());
        // a file without information in the trash: take the next name
        if(error == EEXIST)
            continue;
        qWarning() << "ERROR: Unable to move the file into the trash:" << path << "-" << systemError(error);
        return QString();
    }
    error = NoTrashName;
    qWarning() << "ERROR: No free name in the trash for" << path;
    return QString();
}

} // namespace

LMCScriptsFileManagement::LMCScriptsFileManagement() : QObject(nullptr) {
    LMCFileFolderModelCPP &mirror = LMCFileFolderModelCPP::get();
    currentDir = LMCScriptsFilesPaths::get().getDir(mirror.getCurrentFile());
    connect(&mirror, &LMCFileFolderModelCPP::currentFileChanged, this, &LMCScriptsFileManagement::followCurrentFile);
}

void LMCScriptsFileManagement::followCurrentFile() {
    const QString file = LMCFileFolderModelCPP::get().getCurrentFile();
    // the folder's last file went to the trash: still this folder, which undo refills
    if(file.isEmpty())
        return;
    const QString dir = LMCScriptsFilesPaths::get().getDir(file);
    if(dir == currentDir)
        return;
    currentDir = dir;
    recordedActions.clear();
}

bool LMCScriptsFileManagement::fail(const QString &reason) {
    m_lastError = reason;
    return false;
}

bool LMCScriptsFileManagement::fail(int error) {
    return fail(errorText(error));
}

bool LMCScriptsFileManagement::isSameFile(const QString &a, const QString &b) {
    if(a == b)
        return true;
    struct stat sa, sb;
    if(::stat(encoded(a).constData(), &sa) != 0 || ::stat(encoded(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool LMCScriptsFileManagement::isPlainName(const QString &name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString LMCScriptsFileManagement::topdirTrash(const QString &topdir) {
    const QString uid = QString::number(::getuid());
    const QString top = topdir.endsWith(QLatin1Char('/')) ? topdir.chopped(1) : topdir;

    // an administrator's shared trash counts only as a real folder with the sticky bit
    const QString shared = top + QStringLiteral("/.Trash");
    struct stat st;
    if(lexists(shared, &st)) {
        if(S_ISLNK(st.st_mode))
            qWarning() << "Not using the shared trash: it is a link:" << shared;
        else if(!S_ISDIR(st.st_mode) || (st.st_mode & S_ISVTX) == 0)
            qWarning() << "Not using the shared trash: no sticky folder:" << shared;
        else if(makeTrashFolder(shared + QLatin1Char('/') + uid, true) == 0)
            return shared + QLatin1Char('/') + uid;
    }

    const QString own = top + QStringLiteral("/.Trash-") + uid;
    if(makeTrashFolder(own, true) == 0)
        return own;
    return QString();
}

QString LMCScriptsFileManagement::trashInfoText(const QString &path, const QDateTime &deleted) {
    return QStringLiteral("[Trash Info]\nPath=%1\nDeletionDate=%2\n")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")),
             deleted.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")));
}

QString LMCScriptsFileManagement::trashInfoFileFor(const QString &trashedPath) {
    const QFileInfo info(trashedPath);
    return QDir::cleanPath(info.absolutePath() + QStringLiteral("/../info/") + info.fileName() + QStringLiteral(".trashinfo"));
}

bool LMCScriptsFileManagement::copyFile(QString filename, QString targetFilename) {
    qDebug() << "args: filename =" << filename;
    qDebug() << "args: targetFilename =" << targetFilename;
    m_lastError.clear();
    if(isSameFile(filename, targetFilename))
        return true;
    if(const int error = copyThroughTemporary(filename, targetFilename, true)) {
        qWarning() << "ERROR: The file could not be copied to its new location.";
        return fail(error);
    }
    return true;
}

bool LMCScriptsFileManagement::copyFileToHere(QString filename, QString targetdir) {
    qDebug() << "args: filename =" << filename;
    qDebug() << "args: targetdir =" << targetdir;
    m_lastError.clear();
    if(!QFileInfo::exists(filename))
        return fail(ENOENT);
    const QString target = targetdir + QLatin1Char('/') + QFileInfo(filename).fileName();
    if(isSameFile(filename, target))
        return true;
    if(const int error = copyThroughTemporary(filename, target, true)) {
        qWarning() << "ERROR: The file could not be copied to its new location.";
        return fail(error);
    }
    return true;
}

bool LMCScriptsFileManagement::moveFile(QString filename, QString targetFilename) {
    qDebug() << "args: filename =" << filename;
    qDebug() << "args: targetFilename =" << targetFilename;
    m_lastError.clear();
    if(isSameFile(filename, targetFilename))
        return true;
    if(!lexists(filename)) {
        qWarning() << "ERROR: There is no file to move:" << filename;
        return fail(ENOENT);
    }

    // within a volume a rename: nothing is copied, so nothing can be left half done
    const bool replace = lexists(targetFilename);
    const int result = replace ? std::rename(encoded(filename).constData(), encoded(targetFilename).constData())
                               : renameNoReplace(filename, targetFilename);
    if(result == 0)
        return true;
    if(errno != EXDEV) {
        const int error = lastErrno();
        qWarning() << "ERROR: The file could not be moved to its new location." << systemError(error);
        return fail(error);
    }

    // across volumes the source goes last, after a complete copy took the target's place
    if(const int error = copyThroughTemporary(filename, targetFilename, replace)) {
        qWarning() << "ERROR: The file could not be copied to its new location.";
        return fail(error);
    }
    if(::unlink(encoded(filename).constData()) != 0) {
        const int error = lastErrno();
        qWarning() << "ERROR: The file was successfully copied to new location but the old file could not be removed." << systemError(error);
        return fail(error);
    }
    return true;
}

bool LMCScriptsFileManagement::renameFile(QString dir, QString oldName, QString newName) {
    qDebug() << "args: dir =" << dir;
    qDebug() << "args: oldName =" << oldName;
    qDebug() << "args: newName =" << newName;
    // an empty folder would make the names ones of the root folder
    if(dir.isEmpty() || !isPlainName(oldName) || !isPlainName(newName)) {
        qWarning() << "ERROR: Not a file name:" << oldName << newName;
        return false;
    }
    if(oldName == newName)
        return lexists(dir + QLatin1Char('/') + oldName);
    if(renameNoReplace(dir + QLatin1Char('/') + oldName, dir + QLatin1Char('/') + newName) != 0) {
        qWarning() << "ERROR: The file could not be renamed:" << systemError(errno);
        return false;
    }
    return true;
}

bool LMCScriptsFileManagement::deletePermanent(QString filename) {
    qDebug() << "args: filename = " << filename;
    m_lastError.clear();
    struct stat st;
    if(!lexists(filename, &st)) {
        qWarning() << "ERROR: There is no file to delete:" << filename;
        return fail(ENOENT);
    }
    // a link, also one to a folder, goes alone; the tree below a folder is walked
    // without following its links
    if(S_ISDIR(st.st_mode)) {
        // the walk goes on past a failure: errno holds the last one
        errno = 0;
        if(!QDir(filename).removeRecursively()) {
            const int error = lastErrno();
            qWarning() << "Failed to delete folder recursively!" << systemError(error);
            return fail(error);
        }
        return true;
    }
    if(::unlink(encoded(filename).constData()) != 0) {
        const int error = lastErrno();
        qWarning() << "ERROR: The file could not be deleted:" << filename << "-" << systemError(error);
        return fail(error);
    }
    return true;
}

bool LMCScriptsFileManagement::moveFileToTrash(QString filename) {
    qDebug() << "args: filename = " << filename;

    m_lastError.clear();
    const QString path = absoluteClean(filename);
    struct stat st;
    if(filename.isEmpty() || !lexists(path, &st)) {
        qWarning() << "ERROR: There is no file to move to the trash:" << filename;
        return fail(ENOENT);
    }
    // one attempt: a failure here does not pass by waiting
    int error = 0;
    const QString trash = trashFor(path, st.st_dev, error);
    if(trash.isEmpty()) {
        qWarning() << "ERROR: No usable trash for" << path;
        const QString why = QCoreApplication::translate("filedialog", "the trash cannot be used");
        return fail(error == 0 ? why : why + QStringLiteral(": ") + errorText(error));
    }
    const QString trashed = moveIntoTrash(path, trash, error);
    if(trashed.isEmpty())
        return fail(error);
    recordAction(QStringLiteral("trash"), {path, trashed});
    return true;
}

void LMCScriptsFileManagement::recordAction(QString action, QVariantList args) {
    qDebug() << "args: action =" << action;
    qDebug() << "args: args =" << args;
    if(action == QStringLiteral("trash"))
        recordedActions.append(args);
    else
        qWarning() << "Unknown action:" << action;
}

QString LMCScriptsFileManagement::undoLastAction(QString action) {
    qDebug() << "args: action =" << action;

    if(action != QStringLiteral("trash"))
        return QStringLiteral("-") + tr("Unknown action") + QStringLiteral(": ") + action;
    if(recordedActions.isEmpty())
        return QString();

    const QVariantList entry = recordedActions.takeLast();
    const QString former = entry.value(0).toString();
    const QString trashed = entry.value(1).toString();

    if(lexists(former)) {
        recordedActions.append(entry);
        return QStringLiteral("-") + tr("File with original filename exists already", "filemanagement");
    }
    // emptied from the trash meanwhile: no later attempt can bring it back, and kept
    // it would stand before every earlier entry
    if(!lexists(trashed)) {
        qWarning() << "ERROR: The file is no longer in the trash:" << trashed;
        return QStringLiteral("-") + tr("Failed to recover file") + QStringLiteral(": ") + former;
    }
    if(renameNoReplace(trashed, former) != 0) {
        qWarning() << "ERROR: Unable to restore" << trashed << "-" << systemError(errno);
        recordedActions.append(entry);
        return QStringLiteral("-") + tr("Failed to recover file") + QStringLiteral(": ") + former;
    }

    qDebug().noquote() << QStringLiteral("Successfully restored file '%1' to '%2'").arg(trashed, former);
    // the information goes only once the file is back
    const QString info = trashInfoFileFor(trashed);
    if(!QFile::remove(info))
        qWarning() << "Failed to remove .trashinfo file" << info;
    Q_EMIT LMCFileFolderModelCPP::get().setFileInFolderMainView(former);
    return tr("File restored from Trash", "filemanagement");
}
