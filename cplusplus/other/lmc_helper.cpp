#include "other/lmc_helper.h"

#include "other/lmc_archivereader.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

constexpr qsizetype bufferSize = 65536;

QString textAfter(const QString &path, QLatin1String marker) {
    QString inside, container;
    return LMCHelper::splitContainerPath(path, marker, inside, container) ? container : path;
}

// True when the cleaned relative name stays inside the folder it is unpacked into.
bool isConfinedRelativeName(const QString &name) {
    if(name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // a drive letter is absolute on Windows but relative here; refuse it everywhere
    if(name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    const QString cleaned = QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../")) && cleaned != QLatin1String(".");
}

// True when no existing part of the path between the folder and the target is a link,
// so a link unpacked earlier (or planted beforehand) cannot redirect a write.
bool passesNoLink(const QString &root, const QString &relative) {
    const QStringList parts = QDir::cleanPath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = root;
    for(const QString &part : parts) {
        current += QLatin1Char('/') + part;
        if(QFileInfo(current).isSymLink())
            return false;
    }
    return true;
}

} // namespace

QString LMCHelper::getArchiveFileFromPath(QString path) {
    return textAfter(path, archiveMarker);
}

QString LMCHelper::getPDFFileFromPath(QString path) {
    return textAfter(path, pdfMarker);
}

QString LMCHelper::getContainerFileFromPath(QString path) {
    if(path.contains(pdfMarker))
        return textAfter(path, pdfMarker);
    return textAfter(path, archiveMarker);
}

bool LMCHelper::splitContainerPath(const QString &path, QLatin1String marker, QString &inside, QString &container) {
    const qsizetype pos = path.indexOf(marker);
    if(pos < 0)
        return false;
    inside = path.left(pos);
    container = path.mid(pos + marker.size());
    return true;
}

QString LMCHelper::joinIntSet(QSet<int> set, QString separator) {
    QString ret;
    ret.reserve(set.size() * (6 + separator.size()));
    bool first = true;
    for(const int v : std::as_const(set)) {
        if(!first)
            ret += separator;
        ret += QString::number(v);
        first = false;
    }
    return ret;
}

QString LMCHelper::joinStringSet(QSet<QString> set, QString separator) {
    qsizetype len = 0;
    for(const QString &s : std::as_const(set))
        len += s.size() + separator.size();
    QString ret;
    ret.reserve(len);
    bool first = true;
    for(const QString &s : std::as_const(set)) {
        if(!first)
            ret += separator;
        ret += s;
        first = false;
    }
    return ret;
}

namespace {

// The outcome of a libarchive call: a fatal one leaves the archive unusable.
bool isFatal(int r) {
    return r == ARCHIVE_FATAL;
}

// ARCHIVE_RETRY lies above ARCHIVE_WARN: a plain comparison would count it a success.
bool succeeded(int r) {
    return r == ARCHIVE_OK || r == ARCHIVE_WARN;
}

// Writes one file as an entry; false when it is not in the archive complete.
bool writeEntry(struct archive *a, const QString &path, const QString &name, char *buffer, bool &fatal) {

    QFile file(path);
    if(!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open:" << path << file.errorString();
        return false;
    }

    struct archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, QFile::encodeName(name).constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    const qint64 size = file.size();
    archive_entry_set_size(entry, size);
    const int header = archive_write_header(a, entry);
    archive_entry_free(entry);
    if(header == ARCHIVE_WARN)
        qWarning() << "Warning writing header info:" << path << archive_error_string(a);
    if(!succeeded(header)) {
        qWarning() << "Failed to write header info:" << path << archive_error_string(a);
        fatal = isFatal(header);
        return false;
    }

    qint64 total = 0;
    bool ok = true;
    // the header promised `size` bytes; a file that grew meanwhile is cut there
    while(ok && total < size) {
        const qint64 len = file.read(buffer, qMin<qint64>(bufferSize, size - total));
        if(len < 0) {
            qWarning() << "Failed reading data:" << path << file.errorString();
            ok = false;
            break;
        }
        if(len == 0)
            break;
        qint64 done = 0;
        while(done < len) {
            const la_ssize_t w = archive_write_data(a, buffer + done, size_t(len - done));
            if(w <= 0) {
                qWarning() << "Error writing file:" << path << archive_error_string(a);
                fatal = w == ARCHIVE_FATAL;
                ok = false;
                break;
            }
            done += w;
        }
        total += done;
    }
    // a file that shrank leaves the entry padded with zeros: not what was on disk
    if(ok && total < size) {
        qWarning() << "File shrank while being packed:" << path;
        ok = false;
    }

    const int finish = archive_write_finish_entry(a);
    if(!succeeded(finish)) {
        qWarning() << "Failed to finish entry:" << path << archive_error_string(a);
        fatal = fatal || isFatal(finish);
        ok = false;
    }
    return ok;
}

} // namespace

bool LMCHelper::zipDirectory(QString folder, QString archiveFile) {

    if(!QFileInfo(folder).isDir()) {
        qWarning() << "ERROR creating archive, no such directory:" << folder;
        return false;
    }

    struct archive *a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);

    if(archive_write_open_filename(a, QFile::encodeName(archiveFile).constData()) != ARCHIVE_OK) {
        qWarning() << QStringLiteral("ERROR creating archive of directory %1:").arg(folder) << archive_error_string(a);
        archive_write_free(a);
        return false;
    }

    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    const QDir base(folder);
    const QString self = QFileInfo(archiveFile).absoluteFilePath();

    bool ok = true;
    bool fatal = false;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while(!fatal && it.hasNext()) {
        const QString path = it.next();
        // an archive written into the folder it packs would hold a part of itself
        if(QFileInfo(path).absoluteFilePath() == self)
            continue;
        if(!writeEntry(a, path, base.relativeFilePath(path), buffer.get(), fatal))
            ok = false;
    }

    // the compressed tail and the file itself are written here: a full disk shows now
    if(archive_write_close(a) != ARCHIVE_OK) {
        qWarning() << "ERROR closing archive" << archiveFile << archive_error_string(a);
        ok = false;
    }
    if(archive_write_free(a) != ARCHIVE_OK) {
        qWarning() << "ERROR releasing archive" << archiveFile;
        ok = false;
    }
    return ok;
}

bool LMCHelper::unzipDirectory(QString archiveFile, QString targetFolder) {

    // read as the configuration import checks it: the same reader sees the same
    // entries, and no format whose entries take their data from files on this machine
    LMCArchiveReader reader(LMCArchiveReader::Formats::OwnData);
    struct archive *a = reader.get();

    if(reader.open(archiveFile) != ARCHIVE_OK) {
        qWarning() << QStringLiteral("ERROR opening archive %1:").arg(archiveFile) << archive_error_string(a);
        return false;
    }

    if(!QDir().mkpath(targetFolder)) {
        qWarning() << "ERROR creating folder:" << targetFolder;
        return false;
    }
    const QString root = QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath());

    std::unique_ptr<char[]> buffer(new char[bufferSize]);

    bool ok = true;
    bool fatal = false;
    struct archive_entry *entry;
    while(!fatal) {
        const int next = archive_read_next_header(a, &entry);
        if(next == ARCHIVE_EOF)
            break;
        if(next == ARCHIVE_WARN)
            qWarning() << "Warning reading archive" << archiveFile << archive_error_string(a);
        if(!succeeded(next)) {
            qWarning() << "ERROR reading archive" << archiveFile << archive_error_string(a);
            ok = false;
            // A failed entry is skipped. After a fatal error nothing can be read, and a
            // damaged header (retry) is not searched past: what follows is not trusted.
            fatal = next != ARCHIVE_FAILED;
            continue;
        }

        const wchar_t *wname = archive_entry_pathname_w(entry);
        const QString name = wname == nullptr ? QString() : QString::fromWCharArray(wname);
        if(name.isEmpty()) {
            qWarning() << "Archive entry without a usable name skipped";
            ok = false;
            continue;
        }

        // Absolute names, names that climb out with "..", and links are refused: an
        // imported archive must not be able to write anywhere but into its folder.
        const auto type = archive_entry_filetype(entry);
        if(!isConfinedRelativeName(name) || type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr) {
            qWarning() << "Refusing archive entry outside of target folder:" << name;
            ok = false;
            continue;
        }
        const QString relative = QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if(!passesNoLink(root, relative)) {
            qWarning() << "Refusing archive entry outside of target folder:" << name;
            ok = false;
            continue;
        }
        const QString target = root + QLatin1Char('/') + relative;

        if(type == AE_IFDIR) {
            if(!QDir().mkpath(target)) {
                qWarning() << "Failed to create folder:" << target;
                ok = false;
            }
            continue;
        }
        // devices, fifos and sockets have no place in a configuration folder
        if(type != AE_IFREG && type != 0) {
            qWarning() << "Refusing archive entry that is no file:" << name;
            ok = false;
            continue;
        }

        QDir().mkpath(QFileInfo(target).absolutePath());
        // written beside and renamed when complete: a damaged entry leaves the old file
        QSaveFile file(target);
        if(!file.open(QIODevice::WriteOnly)) {
            qWarning() << "Failed to create file:" << target << file.errorString();
            ok = false;
            continue;
        }

        // read whatever the size in the header says: some formats give none
        bool written = true;
        while(true) {
            const la_ssize_t len = archive_read_data(a, buffer.get(), bufferSize);
            if(len == 0)
                break;
            if(len < 0) {
                qWarning() << "Failed reading archive data for" << target << archive_error_string(a);
                fatal = len == ARCHIVE_FATAL;
                written = false;
                break;
            }
            if(file.write(buffer.get(), len) != len) {
                qWarning() << "Failed writing file:" << target << file.errorString();
                written = false;
                break;
            }
        }

        if(!written) {
            file.cancelWriting();
            ok = false;
        } else if(!file.commit()) {
            qWarning() << "Failed writing file:" << target << file.errorString();
            ok = false;
        }
    }

    if(reader.close() != ARCHIVE_OK) {
        qWarning() << "ERROR closing archive" << archiveFile << archive_error_string(a);
        ok = false;
    }
    return ok;
}
