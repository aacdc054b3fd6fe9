#include "lmc_metadatawriter.h"

#include "other/lmc_exiv2.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exiv2/exiv2.hpp>

#include <exception>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The owner of what replaces the file: the replacement is a new file, made by us.
void keepOwner(QSaveFile &out, const QString &original) {
    struct stat st;
    if(::stat(QFile::encodeName(original).constData(), &st) != 0)
        return;
    if(st.st_uid == ::geteuid() && st.st_gid == ::getegid())
        return;
    // only root may give a file away; a group of ours is fine for everyone
    if(::fchown(out.handle(), st.st_uid, st.st_gid) != 0 && ::fchown(out.handle(), uid_t(-1), st.st_gid) != 0)
        qDebug() << "Unable to keep the owner of" << original;
    // a change of owner may clear mode bits: set them again
    ::fchmod(out.handle(), st.st_mode & 07777);
}

} // namespace

bool LMCMetadataWriter::write(const QString &path, const Edit &edit) {

    LMCExiv2::initialise();

    QFile in(path);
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
    const Exiv2::byte *changed = nullptr;
    qint64 changedSize = 0;
    try {
        image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(original.constData()), long(original.size()));
        if(image.get() == nullptr) {
            qWarning() << "ERROR reading exiv data (caught exception): no image in" << path;
            return false;
        }
        image->readMetadata();
        edit(*image);
        image->writeMetadata();

        Exiv2::BasicIo &io = image->io();
        changedSize = qint64(io.size());
        changed = io.mmap(false);
        if(changed == nullptr || changedSize <= 0) {
            qWarning() << "ERROR writing exiv data: the edited copy of" << path << "is empty";
            return false;
        }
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

    // the new contents go to a file beside the target of a link, which a rename
    // then puts in its place; a failure before that removes the new file
    QSaveFile out(path);
    if(!out.open(QIODevice::WriteOnly)) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "-" << out.errorString();
        return false;
    }
    keepOwner(out, path);
    if(out.write(reinterpret_cast<const char *>(changed), changedSize) != changedSize) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "-" << out.errorString();
        out.cancelWriting();
        return false;
    }
    if(!out.commit()) {
        qWarning() << "ERROR: Unable to store metadata in" << path << "-" << out.errorString();
        return false;
    }
    return true;
}
