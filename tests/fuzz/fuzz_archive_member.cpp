// Input: an archive of any format libarchive reads. Every member goes the way the
// viewer takes it: its name, refusal and confined path, then the bounded copy, whose
// first bytes the image readers judge. Checked: a confined path lies below its root,
// a copy suffix is letters and digits, and no copy outgrows its header, the size cap
// or the ratio to the archive, nor ends short without saying so.

#include "lmc_archivefuzz.h"

#include "images/plugins/lmc_archivemember.h"
#include "other/lmc_archivereader.h"

#include <QIODevice>
#include <QImageReader>

#include <archive.h>
#include <archive_entry.h>

namespace {

// Counts what is written and keeps the first bytes, as many as the header check reads.
class Sink : public QIODevice {

public:
    Sink() { open(QIODevice::WriteOnly); }
    qint64 written = 0;
    QByteArray head;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override {
        if(head.size() < LMCArchiveMember::headerBytes)
            head.append(data, qsizetype(qMin<qint64>(len, LMCArchiveMember::headerBytes - head.size())));
        written += len;
        return len;
    }
};

const QString root = QStringLiteral("/lumento-fuzz/root");

void checkConfined(const QString &name) {
    const QString path = LMCArchiveMember::confinedPath(root, name);
    if(path.isEmpty())
        return;
    if(!path.startsWith(root + QLatin1Char('/')) || path.size() == root.size() + 1)
        __builtin_trap();
    for(const QString &part : path.mid(root.size() + 1).split(QLatin1Char('/')))
        if(part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            __builtin_trap();
}

void checkSuffix(const QString &name) {
    const QString s = LMCArchiveMember::copySuffix(name);
    if(s.size() > 16)
        __builtin_trap();
    for(const QChar c : s)
        if(!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    lmcarchivefuzz::makeApplication();
    QImageReader::setAllocationLimit(256);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if(size > (std::size_t(1) << 20))
        return 0;
    const lmcarchivefuzz::MemoryFile file(data, size);
    if(file.path().isEmpty())
        return 0;
    LMCArchiveReader reader;
    if(reader.open(file.path()) != ARCHIVE_OK)
        return 0;

    const qint64 archiveBytes = qint64(size);
    archive_entry *entry = nullptr;
    for(int count = 0; count < 64; ++count) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if(r != ARCHIVE_OK && r != ARCHIVE_WARN)
            break;
        const QString name = LMCArchiveMember::name(entry);
        checkConfined(name);
        checkSuffix(name);
        if(name.isEmpty() || !LMCArchiveMember::refusal(entry, name).isEmpty())
            continue;

        const bool refusedByHeader = !LMCArchiveMember::headerRefusal(entry, name, archiveBytes).isEmpty();
        Sink out;
        const QStringList errors = LMCArchiveMember::copy(reader, entry, name, archiveBytes, out);
        if(refusedByHeader && (errors.isEmpty() || out.written != 0))
            __builtin_trap();
        if(out.written > LMCArchiveMember::maxBytes || (archive_entry_size_is_set(entry) && out.written > archive_entry_size(entry)))
            __builtin_trap();
        if(!errors.isEmpty())
            continue;
        // taken whole: exactly its header's size, within the ratio, a picture that fits
        if(out.written != archive_entry_size(entry))
            __builtin_trap();
        if(out.written > LMCArchiveMember::ratioFloor && out.written / LMCArchiveMember::maxRatio > archiveBytes)
            __builtin_trap();
        if(!LMCArchiveMember::pictureRefusal(name, out.head, LMCArchiveMember::allocationLimitBytes()).isEmpty())
            __builtin_trap();
    }
    return 0;
}
