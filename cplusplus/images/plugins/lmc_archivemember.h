#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class LMCArchiveReader;
class QIODevice;
struct archive_entry;

// One member of an archive as the viewer reads it: found by its stored name, refused
// when it is no plain file inside the archive, and copied out only within bounds
// that a small archive cannot blow up. Before anything is written, a member is
// refused when its header declares more than maxBytes, when it would unpack to more
// than maxRatio times the size of the whole archive file (members up to ratioFloor
// always may), or when the picture its first bytes describe does not fit the
// allocation limit; while it is copied, when its data outgrows its header or, past
// ratioFloor, unpacks to more than maxRatio times what was read for it. Safe on any
// thread; the only state is the reader's.
namespace LMCArchiveMember {

constexpr qint64 maxBytes = qint64(512) << 20;
constexpr qint64 ratioFloor = qint64(32) << 20;
constexpr qint64 maxRatio = 200;
// held back and read for the picture's header before the first byte is written
constexpr qint64 headerBytes = qint64(256) << 10;

// The member's name as stored, decoded from UTF-8 where the archive says so.
QString name(archive_entry *entry);

// Empty for a regular file with a relative name that stays inside the archive;
// otherwise why the member is never listed nor read.
QString refusal(archive_entry *entry, const QString &name);

// root + "/" + the cleaned name, or empty when that would not lie below root.
QString confinedPath(const QString &root, const QString &name);

// The suffix a copy is given for the decoder chosen by suffix: only letters and
// digits of the name's own, so no stored name shapes the file name.
QString copySuffix(const QString &name);

// Empty when a member of this declared size may come out of an archive file of
// archiveBytes; otherwise why not.
QString sizeRefusal(const QString &name, qint64 size, qint64 archiveBytes);
// The same for the entry just read, whose size must be known: what copy() refuses
// before it reads, for callers that check before they open anything to write to.
QString headerRefusal(archive_entry *entry, const QString &name, qint64 archiveBytes);

// Empty unless the first bytes of a member describe a raster picture whose pixels
// need more than limitBytes (0: no limit) at its real bytes per pixel, at least 4.
// A header that cannot be read from them bounds nothing.
QString pictureRefusal(const QString &name, const QByteArray &head, qint64 limitBytes);

// The allocation limit of the image readers in bytes, 0 for none.
qint64 allocationLimitBytes();

// Copies the data of the entry just read from the reader to out, checking every
// bound on the way; the messages of what went wrong, empty when out holds it whole.
// After a failure out holds a part at most: the caller removes it.
QStringList copy(LMCArchiveReader &reader, archive_entry *entry, const QString &name, qint64 archiveBytes, QIODevice &out);

} // namespace LMCArchiveMember
