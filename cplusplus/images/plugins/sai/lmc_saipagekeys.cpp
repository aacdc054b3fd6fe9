#include "lmc_sai.h"

// The key table the program decrypts paintings with, and the one place it is kept.
//
// The words that paintings are actually written with are not available to this
// project. Until they are, this is a placeholder: 256 words of the 32-bit xorshift
// generator (x ^= x << 13; x ^= x >> 17; x ^= x << 5) started from the seed
// 0x4C4D4353, one word per step. With it the root directory of a real painting fails
// its checksum, and the painting is refused as unreadable instead of being shown as
// noise. To read real paintings, replace the generated table by the real words; the
// reader takes the table as an argument everywhere and needs no other change.

namespace sai {

namespace {

constexpr KeyTable placeholderTable() {
    KeyTable t{};
    std::uint32_t x = 0x4C4D4353u;
    for(std::uint32_t &word : t) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        word = x;
    }
    return t;
}

constexpr KeyTable programTable = placeholderTable();

} // namespace

const KeyTable &pageKeyTable() { return programTable; }

bool readsRealPaintings(const KeyTable &keys) { return keys != placeholderTable(); }

} // namespace sai
