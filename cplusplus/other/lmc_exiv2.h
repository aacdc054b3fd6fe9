#pragma once

#include <exiv2/image.hpp>

class QString;

// Exiv2's process-wide set-up, shared by everything that reads or writes metadata.
namespace LMCExiv2 {

// Routes Exiv2's own messages into our log and sets up its XMP toolkit with a lock,
// so that XMP can be parsed on several threads at once. Runs once per process;
// safe to call from any thread, as often as wanted.
void initialise();

// Whether Exiv2 reads a file of this image type with one of its video parsers
// (RIFF, Matroska, QuickTime, ASF). Those loop forever or abort on small damaged
// files, so nothing of ours hands them a file.
bool isVideoType(int imageType);

// Exiv2's type of the file at path as its first bytes tell, without reading its
// metadata; -1 for anything but a readable regular file of a type Exiv2 knows.
int imageType(const QString &path);

// The file opened by its path with its metadata read, or null with the reason logged
// (unless quiet): Exiv2's error after `failure`, at debug level for a file of a type
// Exiv2 does not know and as a warning otherwise. A video, told by its content before
// Exiv2 parses anything, and anything but a regular file are not opened (debug). The
// path is always taken as a local file.
Exiv2::Image::AutoPtr openWithMetadata(const QString &path, bool quiet = false,
                                       const char *failure = "ERROR reading exiv data (caught exception):");

} // namespace LMCExiv2
