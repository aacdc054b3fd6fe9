#include "other/lmc_archivereader.h"

#include <QDebug>
#include <QFile>

#include <archive.h>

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

LMCArchiveReader::~LMCArchiveReader() {
    if(m_opened) {
        const int closed = archive_read_close(m_archive);
        if(closed != ARCHIVE_OK)
            qWarning() << "ERROR: archive_read_close() returned code of" << closed;
    }
    const int freed = archive_read_free(m_archive);
    if(freed != ARCHIVE_OK)
        qWarning() << "ERROR: archive_read_free() returned code of" << freed;
}

int LMCArchiveReader::open(const QString &path) {
    const int r = archive_read_open_filename(m_archive, QFile::encodeName(path).constData(), 10240);
    m_opened = r == ARCHIVE_OK;
    return r;
}

int LMCArchiveReader::close() {
    m_opened = false;
    return archive_read_close(m_archive);
}
