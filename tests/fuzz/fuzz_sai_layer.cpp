// Input: the bytes of one layer file (header, tagged sections, tile map, blocks),
// placed in an otherwise valid painting, so every mutation reaches the tile decoder.

#include "lmc_saifuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if(size > (std::size_t(1) << 20))
        return 0;
    lmcsai::Builder b;
    b.addFile("canvas", lmcsai::canvasFile(256, 256));
    b.addFile("laytbl", lmcsai::layerTable({1}));
    b.addFile(lmcsai::layerName(1), std::string(reinterpret_cast<const char *>(data), size));
    const lmcsaifuzz::MemoryFile file(lmcsai::encrypt(b.build(), lmcsaifuzz::keys()));
    if(!file.path().empty())
        lmcsaifuzz::readPainting(file.path());
    return 0;
}
