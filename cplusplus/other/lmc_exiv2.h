#pragma once

// Exiv2 needs its XMP toolkit set up once before any thread parses XMP; metadata is
// read on the GUI thread and on workers alike.
namespace LMCExiv2 {

// Sets the toolkit up on the first call; later calls return at once. Safe on any thread.
void initialise();

} // namespace LMCExiv2
