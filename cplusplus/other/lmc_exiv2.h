#pragma once

// Exiv2's process-wide set-up, shared by everything that reads or writes metadata.
namespace LMCExiv2 {

// Routes Exiv2's own messages into our log and sets up its XMP toolkit with a lock,
// so that XMP can be parsed on several threads at once. Runs once per process;
// safe to call from any thread, as often as wanted.
void initialise();

} // namespace LMCExiv2
