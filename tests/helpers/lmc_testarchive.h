/*
 * Turns a list of member descriptions into an archive file on disk through libarchive's write
 * calls. Format and filter are chosen first, then the file is opened, and each member becomes one
 * entry: header first, then its bytes if it is a plain file. A single success flag runs through
 * all the steps, so the first failure ends the loop, and the caller gets false.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>
#include <sys/sysmacros.h>

// Archives written with libarchive's own writer, for the tests of everything that
// reads them: members of any kind, with names as given (hostile ones included).
struct LMCTestArchiveMember {
    enum Kind { File, Folder, Symlink, Hardlink, Device };
    QString name;
    QByteArray data;
    Kind kind = File;
    QString target;   // links
    // Above zero it wins over data, and only File members use it.
    qint64 zeros = 0; // a file of this many zero bytes instead of data
};

// format and filter by libarchive's names: "zip", "7zip", "paxr"; "gzip", "xz", ...
inline bool lmcTestWriteArchive(const QString &path, const char *format, const char *filter, const QList<LMCTestArchiveMember> &members) {
    archive *a = archive_write_new();
    bool ok = archive_write_set_format_by_name(a, format) == ARCHIVE_OK;
    // A null filter adds none.
    if(ok && filter != nullptr)
        ok = archive_write_add_filter_by_name(a, filter) == ARCHIVE_OK;
    ok = ok && archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for(const LMCTestArchiveMember &m : members) {
        if(!ok)
            break;
        archive_entry *e = archive_entry_new();
        archive_entry_copy_pathname(e, m.name.toUtf8().constData());
        archive_entry_set_perm(e, 0644);
        switch(m.kind) {
        case LMCTestArchiveMember::File:
            archive_entry_set_filetype(e, AE_IFREG);
            // The size goes into the header, so it must be known before any data is written.
            archive_entry_set_size(e, m.zeros > 0 ? m.zeros : m.data.size());
            break;
        case LMCTestArchiveMember::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            break;
        case LMCTestArchiveMember::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_copy_symlink(e, m.target.toUtf8().constData());
            break;
        case LMCTestArchiveMember::Hardlink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_copy_hardlink(e, m.target.toUtf8().constData());
            // A hard link carries no bytes of its own, only the target's name.
            archive_entry_set_size(e, 0);
            break;
        case LMCTestArchiveMember::Device:
            archive_entry_set_filetype(e, AE_IFCHR);
            archive_entry_set_rdev(e, makedev(1, 3));
            break;
        }
        ok = archive_write_header(a, e) == ARCHIVE_OK;
        if(ok && m.kind == LMCTestArchiveMember::File) {
            if(m.zeros > 0) {
                const QByteArray chunk(1 << 20, '\0');
                // Written in pieces of 1 MiB so that a huge member needs little memory: 2.5 MiB
                // goes out as 1, 1 and 0.5.
                for(qint64 left = m.zeros; ok && left > 0; left -= chunk.size())
                    ok = archive_write_data(a, chunk.constData(), size_t(qMin<qint64>(left, chunk.size()))) > 0;
            } else if(!m.data.isEmpty()) {
                ok = archive_write_data(a, m.data.constData(), size_t(m.data.size())) == m.data.size();
            }
        }
        archive_entry_free(e);
    }
    // Close stands left of the && so that it runs even after a failure; it writes the archive's
    // end, and its own error counts too.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}
