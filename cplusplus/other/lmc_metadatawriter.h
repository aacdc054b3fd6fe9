#pragma once

#include <QString>

#include <functional>

namespace Exiv2 {
class Image;
}

// Changes the metadata of a file without ever leaving it half written. Exiv2 itself
// empties a file and copies the new contents in, so a crash or a full disk on the way
// destroys the photo. Here Exiv2 edits a copy in memory, which replaces the file by
// an atomic rename within its folder. The file keeps its mode, owner and group, and
// a symbolic link stays a link (its target is replaced). A file with other hard links,
// or one whose owner or group a new file of ours could not get, is written in place
// instead, with its old contents kept beside it until the new ones are on the disk.
// A read-only file is not changed, whoever runs the program. On any failure the file
// stays as it was, byte for byte.
class LMCMetadataWriter {

public:
    // Gets the opened image with its metadata read; a thrown exception cancels the write.
    using Edit = std::function<void(Exiv2::Image &)>;

    // Opens path, hands the image to edit and stores the result in place of the file.
    // True once the file holds the new metadata; false, with the reason logged, when
    // the file was left unchanged. Safe on any thread.
    static bool write(const QString &path, const Edit &edit);
};
