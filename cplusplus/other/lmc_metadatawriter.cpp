#include "lmc_metadatawriter.h"

#include "other/lmc_exiv2.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <exiv2/exiv2.hpp>

#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// All of data from the start of the file, the file cut to its size and on the disk.
bool putContents(int fd, const char *data, qint64 size) {
    qint64 done = 0;
    while(done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(done));
        if(n < 0 && errno == EINTR)
            continue;
        if(n <= 0) {
            if(n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return ::ftruncate(fd, off_t(size)) == 0 && ::fsync(fd) == 0;
}

// A new, private file beside target; -1 when the folder takes none.
int makeSibling(const QString &target, QByteArray &name) {
    const QFileInfo info(target);
    // hidden, and short enough to be a name whatever the file's name is
    name = QFile::encodeName(info.absolutePath()) + "/." + QFile::encodeName(info.fileName()).left(200) + ".XXXXXX";
    return ::mkostemp(name.data(), O_CLOEXEC);
}

// Whether a file made by us can be given the owner and group of st.
bool canGiveOwner(const struct stat &st) {
    if(::geteuid() == 0)
        return true;
    if(st.st_uid != ::geteuid())
        return false;
    if(st.st_gid == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(count > 0 ? count : 0));
    if(count > 0 && ::getgroups(count, groups.data()) == count)
        for(const gid_t g : groups)
            if(g == st.st_gid)
                return true;
    return false;
}

// The new contents in a file of their own, with the mode, owner and group of the
// old one, renamed over it: at any moment the name holds the old or the new file.
bool replaceFile(const QString &path, const QString &target, const struct stat &st, const QByteArray &changed) {
    QByteArray name;
    const int fd = makeSibling(target, name);
    if(fd < 0) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "-" << lastError();
        return false;
    }
    bool ok = putContents(fd, changed.constData(), changed.size());
    // owner first: giving a file away clears its set-id bits
    if(ok && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
        ok = ::fchown(fd, st.st_uid, st.st_gid) == 0;
    ok = ok && ::fchmod(fd, st.st_mode & 07777) == 0;
    QString error = ok ? QString() : lastError();
    if(::close(fd) != 0 && ok) {
        error = lastError();
        ok = false;
    }
    if(ok && ::rename(name.constData(), QFile::encodeName(target).constData()) != 0) {
        error = lastError();
        ok = false;
    }
    if(!ok) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "-" << error;
        ::unlink(name.constData());
    }
    return ok;
}

// The new contents written into the file itself, so that its other names (hard
// links) see them and its owner stays. Its old contents wait in a file beside it
// until the new ones are on the disk, and go back in when writing them fails.
bool writeInPlace(const QString &path, const QString &target, const struct stat &st, const QByteArray &original,
                  const QByteArray &changed) {
    QByteArray backup;
    const int safe = makeSibling(target, backup);
    bool ok = safe >= 0 && putContents(safe, original.constData(), original.size());
    QString error = ok ? QString() : lastError();
    if(safe >= 0) {
        // whoever may read the file may read what is left of it after a crash
        if(ok && ::fchown(safe, st.st_uid, st.st_gid) == 0)
            ::fchmod(safe, st.st_mode & 0777);
        if(::close(safe) != 0 && ok) {
            error = lastError();
            ok = false;
        }
    }
    if(!ok) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "- no copy of it can be kept beside it:" << error;
        if(safe >= 0)
            ::unlink(backup.constData());
        return false;
    }

    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat now;
    if(fd < 0 || ::fstat(fd, &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "-" << (fd < 0 ? lastError() : QStringLiteral("the file was replaced"));
        if(fd >= 0)
            ::close(fd);
        ::unlink(backup.constData());
        return false;
    }
    if(putContents(fd, changed.constData(), changed.size())) {
        ::close(fd);
        ::unlink(backup.constData());
        return true;
    }
    qWarning() << "ERROR: Unable to store metadata in" << path << "-" << lastError() << "- putting its contents back";
    const bool restored = putContents(fd, original.constData(), original.size());
    ::close(fd);
    if(!restored) {
        qWarning() << "ERROR: Unable to restore" << path << "- its former contents are kept in" << QFile::decodeName(backup);
        return false;
    }
    ::unlink(backup.constData());
    return false;
}

bool isVideoFile(const QString &target) {
    try {
        return LMCExiv2::isVideoType(Exiv2::ImageFactory::getType(QFile::encodeName(target).toStdString()));
    } catch(const std::exception &) {
        // the contents are asked again before they are parsed
        return false;
    }
}

} // namespace

bool LMCMetadataWriter::write(const QString &path, const Edit &edit) {

    LMCExiv2::initialise();

    struct stat st;
    if(::stat(QFile::encodeName(path).constData(), &st) != 0) {
        qWarning() << "ERROR: Unable to read file for writing metadata:" << path << "-" << lastError();
        return false;
    }
    // the file itself when path is a symbolic link
    const QString target = QFileInfo(path).canonicalFilePath();
    if(target.isEmpty()) {
        qWarning() << "ERROR: Unable to read file for writing metadata:" << path << "- its folder cannot be told";
        return false;
    }
    // a pipe or a device would be read for ever
    if(!S_ISREG(st.st_mode)) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "- not a regular file";
        return false;
    }
    // whoever made it read-only did not want it changed, root included
    if((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
       || ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "- the file is read-only";
        return false;
    }

    // the video parsers loop on damaged files, and write nothing anyway; asked
    // before a video of any size is read into memory
    if(isVideoFile(target)) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "- videos are not written";
        return false;
    }

    QFile in(target);
    if(!in.open(QIODevice::ReadOnly)) {
        qWarning() << "ERROR: Unable to read file for writing metadata:" << path << "-" << in.errorString();
        return false;
    }
    // Exiv2's memory image reads this in place and copies it on its first change
    const QByteArray original = in.readAll();
    if(in.error() != QFileDevice::NoError || original.size() != in.size()) {
        qWarning() << "ERROR: Unable to read file for writing metadata:" << path << "-" << in.errorString();
        return false;
    }
    in.close();

    // the edited copy stays in the image's memory until it is stored
    Exiv2::Image::AutoPtr image;
    QByteArray changed;
    try {
        const auto *bytes = reinterpret_cast<const Exiv2::byte *>(original.constData());
        // asked again of what is parsed, which may have changed since
        if(LMCExiv2::isVideoType(Exiv2::ImageFactory::getType(bytes, long(original.size())))) {
            qWarning() << "ERROR: Unable to store metadata in" << path << "- videos are not written";
            return false;
        }
        image = Exiv2::ImageFactory::open(bytes, long(original.size()));
        if(image.get() == nullptr) {
            qWarning() << "ERROR reading exiv data (caught exception): no image in" << path;
            return false;
        }
        image->readMetadata();
        edit(*image);
        image->writeMetadata();

        Exiv2::BasicIo &io = image->io();
        const qint64 changedSize = qint64(io.size());
        const Exiv2::byte *data = io.mmap(false);
        if(data == nullptr || changedSize <= 0) {
            qWarning() << "ERROR writing exiv data: the edited copy of" << path << "is empty";
            return false;
        }
        // no copy: the image keeps the bytes until the end
        changed = QByteArray::fromRawData(reinterpret_cast<const char *>(data), changedSize);
    } catch(const Exiv2::AnyError &e) {
        // the copy is opened from memory, so an unknown type has the memory's code
        if(e.code() == Exiv2::kerFileContainsUnknownImageType || e.code() == Exiv2::kerMemoryContainsUnknownImageType)
            qDebug() << "ERROR reading exiv data (caught exception):" << e.what();
        else
            qWarning() << "ERROR reading or writing exiv data (caught exception):" << e.what();
        return false;
    } catch(const std::exception &e) {
        qWarning() << "ERROR reading or writing exiv data (caught exception):" << e.what();
        return false;
    }

    // a new file would leave the other names with the old contents, and one we
    // cannot give the owner would change whose file it is
    if(st.st_nlink > 1 || !canGiveOwner(st))
        return writeInPlace(path, target, st, original, changed);
    return replaceFile(path, target, st, changed);
}
