// Input: the plain pages of a container (a last partial page is padded with zeros).
// The harness fills in the data pages' checksums and encrypts with the test keys, so
// mutations reach directories, chains and layer files instead of failing checksums.

#include "lmc_saifuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if(size > (std::size_t(1) << 20))
        return 0;
    lmcsai::Container c;
    c.ensure(std::uint32_t((size + lmcsai::kPage - 1) / lmcsai::kPage));
    for(std::size_t i = 0; i < c.pages.size(); ++i)
        std::memcpy(c.pages[i].data(), data + i * lmcsai::kPage, std::min(lmcsai::kPage, size - i * lmcsai::kPage));
    const lmcsaifuzz::MemoryFile file(lmcsai::encrypt(c, lmcsaifuzz::keys()));
    if(!file.path().empty())
        lmcsaifuzz::readPainting(file.path());
    return 0;
}
