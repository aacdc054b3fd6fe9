#pragma once

// The layer files of a painting: header, tagged sections and the tiled, PackBits
// compressed pixels. Standard library only, so the decoder can be fuzzed alone.

#include "lmc_sai.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sai {

// The first 37 bytes of a layer file.
struct LayerHeader {
    std::uint32_t type = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t opacity = 100;
    std::uint8_t visible = 0;
    std::uint8_t mergeBelow = 0;
    std::uint8_t clipBelow = 0;
    // a four-character code, first character in the most significant byte
    std::uint32_t blendMode = 0;

    static constexpr std::size_t bytes = 37;
    static constexpr std::uint32_t pixelLayer = 0;
    static constexpr std::uint32_t pixelLayer3 = 3;
    static constexpr std::uint32_t blendLayer = 8;

    static LayerHeader parse(const std::uint8_t *p);
};

constexpr std::uint32_t tileSize = 32;
constexpr std::size_t tileBytes = tileSize * tileSize * 4;
constexpr std::size_t blockBufferBytes = 4096;

// False when the file holds fewer than 37 bytes.
bool readLayerHeader(VirtualFileEntry &entry, LayerHeader &header);

// Moves past the tagged sections; false when one claims to run past the end of the
// file (then there are no pixels to read).
bool skipTaggedSections(VirtualFileEntry &entry);

// Unpacks one block into plane `channel` of a 32 x 32 tile of four-byte pixels. Stops
// at the end of the block or after 1024 samples; answers the samples written. fits,
// when given, tells whether the block made exactly the 1024 samples, no run cut short
// by the block or the plane and nothing but no-op bytes after them.
std::size_t unpackPlane(const std::uint8_t *block, std::size_t size, std::uint8_t *tile, int channel, bool *fits = nullptr);

// width x height x 4 bytes, byte 0 to 3 of each pixel planes 0 to 3. Empty when the
// layer has no pixels, is larger than maxBytes, or its tile map is not all there.
// complete, when given, tells whether every tile the map names was there in full,
// each plane's data filling its plane exactly;
// a tile that was not keeps what could be read of it over transparent pixels.
std::vector<std::uint8_t> decodeLayerTiles(const LayerHeader &header, VirtualFileEntry &entry, std::uint64_t maxBytes,
                                           bool *complete = nullptr);

} // namespace sai
