#include "other/lmc_helper.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

const QString pdfSeparator = QStringLiteral("::PDF::");
const QString arcSeparator = QStringLiteral("::ARC::");
constexpr qsizetype bufferSize = 65536;

QString textAfter(const QString &path, const QString &separator) {
    const qsizetype pos = path.indexOf(separator);
    if(pos < 0)
        return path;
    return path.mid(pos + separator.size());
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
    return textAfter(path, arcSeparator);
}

QString LMCHelper::getPDFFileFromPath(QString path) {
    return textAfter(path, pdfSeparator);
}

QString LMCHelper::getContainerFileFromPath(QString path) {
    if(path.contains(pdfSeparator))
        return textAfter(path, pdfSeparator);
    return textAfter(path, arcSeparator);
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

bool LMCHelper::zipDirectory(QString folder, QString archiveFile) {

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

    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while(it.hasNext()) {
        const QString path = it.next();

        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, QFile::encodeName(base.relativeFilePath(path)).constData());

        QFile file(path);
        if(QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
            qWarning() << "Failed to open:" << path;
            archive_entry_free(entry);
            continue;
        }

        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, file.size());
        if(archive_write_header(a, entry) != ARCHIVE_OK) {
            qWarning() << "Failed to write header info:" << archive_error_string(a);
            archive_entry_free(entry);
            file.close();
            continue;
        }

        bool entryFull = false;
        while(!file.atEnd() && !entryFull) {
            const qint64 len = file.read(buffer.get(), bufferSize);
            if(len < 0) {
                qWarning() << "Failed reading data:" << file.errorString();
                break;
            }
            qint64 done = 0;
            while(done < len) {
                const la_ssize_t w = archive_write_data(a, buffer.get() + done, size_t(len - done));
                if(w < 0) {
                    qWarning() << "Error writing file:" << archive_error_string(a);
                    break;
                }
                // the file grew past the size in its header: the entry takes no more
                if(w == 0) {
                    entryFull = true;
                    break;
                }
                done += w;
            }
        }

        file.close();
        archive_entry_free(entry);
    }

    archive_write_close(a);
    archive_write_free(a);
    return true;
}

bool LMCHelper::unzipDirectory(QString archiveFile, QString targetFolder) {

    struct archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);

    if(archive_read_open_filename(a, QFile::encodeName(archiveFile).constData(), 10240) != ARCHIVE_OK) {
        qWarning() << QStringLiteral("ERROR opening archive %1:").arg(archiveFile) << archive_error_string(a);
        archive_read_free(a);
        return false;
    }

    QDir().mkpath(targetFolder);
    const QString root = QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath());

    std::unique_ptr<char[]> buffer(new char[bufferSize]);

    struct archive_entry *entry;
    while(archive_read_next_header(a, &entry) == ARCHIVE_OK) {

        const wchar_t *wname = archive_entry_pathname_w(entry);
        if(wname == nullptr)
            continue;
        const QString name = QString::fromWCharArray(wname);
        if(name.isEmpty())
            continue;

        // Absolute names, names that climb out with "..", and links are refused: an
        // imported archive must not be able to write anywhere but into its folder.
        const auto type = archive_entry_filetype(entry);
        if(!isConfinedRelativeName(name) || type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr) {
            qWarning() << "Refusing archive entry outside of target folder:" << name;
            continue;
        }
        const QString relative = QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if(!passesNoLink(root, relative)) {
            qWarning() << "Refusing archive entry outside of target folder:" << name;
            continue;
        }
        const QString target = root + QLatin1Char('/') + relative;

        QDir().mkpath(QFileInfo(target).absolutePath());

        if(type == AE_IFDIR) {
            QDir().mkpath(target);
            continue;
        }
        // devices, fifos and sockets have no place in a configuration folder
        if(type != AE_IFREG && type != 0) {
            qWarning() << "Refusing archive entry outside of target folder:" << name;
            continue;
        }

        QFile file(target);
        if(!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning() << "Failed to create file:" << target;
            archive_read_data_skip(a);
            continue;
        }

        if(archive_entry_size(entry) > 0) {
            while(true) {
                const la_ssize_t len = archive_read_data(a, buffer.get(), bufferSize);
                if(len == 0)
                    break;
                if(len < 0 || file.write(buffer.get(), len) != len) {
                    qWarning() << "Failed writing file:" << target;
                    break;
                }
            }
        }

        file.close();
    }

    archive_read_close(a);
    archive_read_free(a);
    return true;
}
