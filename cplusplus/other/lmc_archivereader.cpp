/*
 * Feeds libarchive from a file descriptor that it opens itself, through the functions in
 * Callbacks. open() sets the file, its size and the block buffer, then the callbacks, before it
 * starts the library, which from then on pulls data as the caller walks the entries. The
 * descriptor ends in the close callback or, if that never ran, in the destructor.
 */
#include "other/lmc_archivereader.h"

#include <QDebug>
#include <QFile>

#include <archive.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype blockBytes = 65536;

} // namespace

LMCArchiveReader::LMCArchiveReader(Formats formats) : m_archive(archive_read_new()) {
    archive_read_support_filter_all(m_archive);
    if(formats == Formats::All) {
        archive_read_support_format_all(m_archive);
        return;
    }
    archive_read_support_format_7zip(m_archive);
    archive_read_support_format_ar(m_archive);
    archive_read_support_format_cab(m_archive);
    archive_read_support_format_cpio(m_archive);
    archive_read_support_format_empty(m_archive);
    archive_read_support_format_iso9660(m_archive);
    archive_read_support_format_lha(m_archive);
    archive_read_support_format_rar(m_archive);
    archive_read_support_format_rar5(m_archive);
    archive_read_support_format_tar(m_archive);
    archive_read_support_format_warc(m_archive);
    archive_read_support_format_xar(m_archive);
    archive_read_support_format_zip(m_archive);
}

// m_opened keeps a reader that close() has already ended from being closed twice. The descriptor
// comes last, as libarchive may still use the callbacks until it is freed.
LMCArchiveReader::~LMCArchiveReader() {
    if(m_opened) {
        const int closed = archive_read_close(m_archive);
        if(closed != ARCHIVE_OK)
            qWarning() << "ERROR: archive_read_close() returned code of" << closed;
    }
    const int freed = archive_read_free(m_archive);
    if(freed != ARCHIVE_OK)
        qWarning() << "ERROR: archive_read_free() returned code of" << freed;
    if(m_fd >= 0)
        ::close(m_fd);
}

struct LMCArchiveReader::Callbacks {

    static la_ssize_t read(archive *a, void *self, const void **buffer) {
        auto *r = static_cast<LMCArchiveReader *>(self);
        *buffer = r->m_block.constData();
        // A read broken off by a signal is tried again; 0 at the end of the file is returned as it
        // is, which tells libarchive that no data is left.
        for(;;) {
            const ssize_t n = ::read(r->m_fd, r->m_block.data(), size_t(r->m_block.size()));
            if(n >= 0) {
                r->m_bytesRead += n;
                return n;
            }
            if(errno != EINTR) {
                archive_set_error(a, errno, "Error reading file");
                return ARCHIVE_FATAL;
            }
        }
    }

    // Nothing is skipped past the end: libarchive then reads, and finds the file short.
    static la_int64_t skip(archive *, void *self, la_int64_t request) {
        auto *r = static_cast<LMCArchiveReader *>(self);
        // lseek() would go past the end without an error, so the size is checked first: at 900 in
        // a file of 1000 bytes, a request for 200 skips 0.
        const off_t from = ::lseek(r->m_fd, 0, SEEK_CUR);
        if(from < 0 || request <= 0 || from >= r->m_size || request > r->m_size - from)
            return 0;
        return ::lseek(r->m_fd, off_t(request), SEEK_CUR) < 0 ? 0 : request;
    }

    static la_int64_t seek(archive *a, void *self, la_int64_t offset, int whence) {
        auto *r = static_cast<LMCArchiveReader *>(self);
        const off_t at = ::lseek(r->m_fd, off_t(offset), whence);
        if(at < 0) {
            archive_set_error(a, errno, "Error seeking in file");
            return ARCHIVE_FATAL;
        }
        return at;
    }

    static int close(archive *, void *self) {
        auto *r = static_cast<LMCArchiveReader *>(self);
        if(r->m_fd >= 0)
            ::close(r->m_fd);
        // Marks the descriptor as gone, so the destructor does not close it again.
        r->m_fd = -1;
        return ARCHIVE_OK;
    }
};

int LMCArchiveReader::open(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if(m_fd < 0) {
        // Stored on the archive, so a caller gets the text of this failure the same way as
        // libarchive's own.
        archive_set_error(m_archive, errno, "Failed to open '%s'", name.constData());
        return ARCHIVE_FATAL;
    }
    struct stat st;
    // With a size of 0 the skip callback skips nothing, and libarchive reads through the data
    // instead.
    m_size = ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
    m_block.resize(blockBytes);
    archive_read_set_read_callback(m_archive, &Callbacks::read);
    archive_read_set_skip_callback(m_archive, &Callbacks::skip);
    archive_read_set_seek_callback(m_archive, &Callbacks::seek);
    archive_read_set_close_callback(m_archive, &Callbacks::close);
    archive_read_set_callback_data(m_archive, this);
    const int r = archive_read_open1(m_archive);
    m_opened = r == ARCHIVE_OK;
    return r;
}

int LMCArchiveReader::close() {
    m_opened = false;
    return archive_read_close(m_archive);
}
