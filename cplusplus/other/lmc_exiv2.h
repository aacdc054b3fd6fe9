#pragma once

#include <exiv2/image.hpp>

class QString;

// Exiv2's process-wide set-up, shared by everything that reads or writes metadata.
namespace LMCExiv2 {

// Routes Exiv2's own messages into our log and sets up its XMP toolkit with a lock,
// so that XMP can be parsed on several threads at once. Runs once per process;
// safe to call from any thread, as often as wanted.
void initialise();

// The file opened by its path with its metadata read, or null with the reason logged
// after `failure` (unless quiet): a file of a type Exiv2 does not know at debug level,
// any other error as a warning.
Exiv2::Image::AutoPtr openWithMetadata(const QString &path, bool quiet = false,
                                       const char *failure = "ERROR reading exiv data (caught exception):");

} // namespace LMCExiv2
