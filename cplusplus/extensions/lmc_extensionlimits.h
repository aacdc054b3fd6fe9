#pragma once

#include <QByteArray>
#include <QString>

// How much of an extension's files the program reads, the same wherever it reads them:
// the scan, the verification and the installer. A file above its cap is refused
// without being read past the cap, so that one oversized file cannot hold up the
// start or fill the memory.
namespace LMCExtensionLimits {

// "manifest.yml"
constexpr qint64 manifest = qint64(1) << 20;
// "verification.txt": a line per file, far below this for any real extension
constexpr qint64 fileList = qint64(1) << 20;
// "verification.txt.sig": a signature of a 4096-bit key is 512 bytes
constexpr qint64 signature = qint64(64) << 10;
// any one file of an extension (a member of a package, a file whose digest is checked)
constexpr qint64 file = qint64(64) << 20;
// all files of an extension together
constexpr qint64 total = qint64(256) << 20;

enum class Read { Ok, Unreadable, TooLarge };

// The bytes of a regular file of at most cap bytes. Otherwise nothing, and why: the
// file is missing, no regular file or cannot be read (Unreadable), or holds more than
// cap bytes (TooLarge), found from its size or, should it grow, one byte past the cap.
Read readFile(const QString &path, qint64 cap, QByteArray &data, QString &reason, bool text = false);

// the reason for a file of size bytes above cap
QString tooLarge(qint64 size, qint64 cap);

} // namespace LMCExtensionLimits
