#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The on-disk thumbnail cache, laid out as the desktop's shared thumbnail folders
// so that other programs reading the same folder understand our files and we
// understand theirs: <base>/<bucket>/<md5 of the file URI>.png, with the URI, the
// original's modification time and byte size as PNG text; failed decodes as
// 1x1 PNGs in <base>/fail/lumento-<version>/. Safe to call from any thread.
namespace LMCThumbnailCache {

struct Bucket {
    QString folder; // "normal", "large", "x-large", "xx-large"
    int edge = 0;   // 128, 256, 512, 1024
};

// By the requested width; an invalid or empty size counts as 256 x 256.
Bucket bucketFor(const QSize &requested);

// What the cache knows of an original, taken once per request. For a page or
// member path ("::PDF::", "::ARC::") the time and size are the container's.
struct Source {
    QString path;      // as requested, page or member prefix included
    QString container; // the file on disk
    bool exists = false;
    bool readable = false;
    qint64 mtime = 0; // seconds since the epoch
    qint64 size = 0;  // bytes of the container
    QString mimeType; // from the content; empty for application/octet-stream
};
Source sourceFor(const QString &path);

// "file://" + the path, every UTF-8 byte outside the unreserved set escaped as %XX;
// page and member paths keep the plain "file://" + path form.
QByteArray fileUri(const QString &path);
// lower-case hexadecimal MD5 of the name's URI + ".png"
QString fileName(const QString &path);
// base + "/" + bucket folder + "/" + fileName(path)
QString cachePath(const QString &base, const Bucket &bucket, const QString &path);

enum class Lookup {
    Hit,     // keys match and the pixels decode: image holds them
    Missing, // no entry
    Stale,   // the original changed since (time or size differ, or no time)
    Broken,  // keys match but the pixels do not decode
};
Lookup read(const QString &base, const Bucket &bucket, const Source &source, QImage &image);

// Writes the thumbnail under a temporary name in the same folder and renames it;
// one writer per cache file in the process. Folders made 0700, files 0600.
// False (and a warning) when it could not be written.
bool write(const QString &base, const Bucket &bucket, const Source &source, const QImage &thumbnail);

// The failure entry of a readable original whose content does not decode.
bool hasValidFailure(const QString &base, const Source &source);
bool writeFailure(const QString &base, const Source &source);
// "fail/lumento-" + the version as --version prints it
QString failureFolder(const QString &base);

// Removes the entries of one file in every bucket and its failure entry.
void removeFor(const QString &base, const QString &path);

} // namespace LMCThumbnailCache
