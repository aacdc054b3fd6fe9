#include "lmc_sailayer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sai {

LayerHeader LayerHeader::parse(const std::uint8_t *p) {
    LayerHeader h;
    h.type = readLE32(p);
    h.x = std::int32_t(readLE32(p + 8));
    h.y = std::int32_t(readLE32(p + 12));
    h.width = readLE32(p + 16);
    h.height = readLE32(p + 20);
    h.opacity = p[28];
    h.visible = p[29];
    h.mergeBelow = p[30];
    h.clipBelow = p[31];
    h.blendMode = readLE32(p + 33);
    return h;
}

bool readLayerHeader(VirtualFileEntry &entry, LayerHeader &header) {
    std::uint8_t b[LayerHeader::bytes];
    if(entry.read(b, sizeof b) != sizeof b)
        return false;
    header = LayerHeader::parse(b);
    return true;
}

bool skipTaggedSections(VirtualFileEntry &entry) {
    std::uint32_t tag = 0;
    while(entry.readU32(tag) && tag != 0) {
        std::uint32_t size = 0;
        if(!entry.readU32(size))
            return false;
        const std::uint64_t end = entry.tell() + size;
        if(end == entry.tell())
            continue;
        // a section that ends at or past the end of the file leaves nothing after it
        if(!entry.seek(end))
            return false;
    }
    return true;
}

std::size_t unpackPlane(const std::uint8_t *block, std::size_t size, std::uint8_t *tile, int channel, bool *fits) {
    constexpr std::size_t samples = tileSize * tileSize;
    std::size_t in = 0, out = 0;
    bool cut = false;
    while(out < samples && in < size) {
        const std::uint8_t n = block[in++];
        if(n < 128) {
            // a literal run that the block or the plane cannot hold is cut short
            const std::size_t count = std::min<std::size_t>({std::size_t(n) + 1, size - in, samples - out});
            cut = cut || count != std::size_t(n) + 1;
            for(std::size_t i = 0; i < count; ++i)
                tile[4 * (out + i) + std::size_t(channel)] = block[in + i];
            in += std::size_t(n) + 1;
            out += count;
        } else if(n > 128) {
            if(in >= size) {
                cut = true;
                break;
            }
            const std::uint8_t value = block[in++];
            const std::size_t count = std::min<std::size_t>(257 - std::size_t(n), samples - out);
            cut = cut || count != 257 - std::size_t(n);
            for(std::size_t i = 0; i < count; ++i)
                tile[4 * (out + i) + std::size_t(channel)] = value;
            out += count;
        }
    }
    if(fits != nullptr) {
        // what follows the last sample may only be the no-op byte 128
        bool rest = false;
        for(std::size_t i = in; i < size && !rest; ++i)
            rest = block[i] != 128;
        *fits = out == samples && !cut && !rest;
    }
    return out;
}

std::vector<std::uint8_t> decodeLayerTiles(const LayerHeader &header, VirtualFileEntry &entry, std::uint64_t maxBytes, bool *complete) {
    if(complete != nullptr)
        *complete = true;
    const std::uint64_t bytes = std::uint64_t(header.width) * header.height * 4;
    if(bytes == 0 || bytes > maxBytes)
        return {};
    const std::uint32_t across = header.width / tileSize;
    const std::uint32_t down = header.height / tileSize;
    const std::uint64_t mapBytes = std::uint64_t(across) * down;
    // the map is one byte a tile: a size the file cannot hold is a forged one
    if(mapBytes > entry.size() - entry.tell())
        return {};

    std::vector<std::uint8_t> map(static_cast<std::size_t>(mapBytes));
    if(mapBytes > 0 && entry.read(map.data(), map.size()) != map.size())
        return {};

    std::vector<std::uint8_t> out(std::size_t(bytes), 0);
    std::array<std::uint8_t, blockBufferBytes> block{};
    std::array<std::uint8_t, tileBytes> tile{};
    const std::size_t rowStride = std::size_t(header.width) * 4;

    for(std::uint32_t row = 0; row < down; ++row) {
        for(std::uint32_t col = 0; col < across; ++col) {
            if(map[std::size_t(row) * across + col] == 0)
                continue;
            // nothing of the tile before carries over into one that is cut short
            tile.fill(0);
            int channel = 0;
            // every plane's block fills the plane exactly: data that runs past the tile,
            // or stops short of it, is a damaged tile
            bool planesFit = true;
            std::uint16_t size = 0;
            bool ok = entry.readU16(size);
            while(ok) {
                if(size > block.size()) {
                    // larger than any plane can pack into: skip it, the plane keeps what it had
                    planesFit = false;
                    if(!entry.seek(entry.tell() + size))
                        break;
                } else {
                    if(entry.read(block.data(), size) != size)
                        break;
                    bool fits = false;
                    unpackPlane(block.data(), size, tile.data(), channel, &fits);
                    planesFit = planesFit && fits;
                }
                if(++channel == 4) {
                    // four more planes that are not shown
                    for(int skip = 0; skip < 4; ++skip) {
                        std::uint16_t s = 0;
                        if(!entry.readU16(s))
                            break;
                        if(s > 0 && !entry.seek(entry.tell() + s))
                            break;
                    }
                    break;
                }
                ok = entry.readU16(size);
            }
            if((channel < 4 || !planesFit) && complete != nullptr)
                *complete = false;
            for(std::uint32_t y = 0; y < tileSize; ++y)
                std::memcpy(out.data() + (std::size_t(row) * tileSize + y) * rowStride + std::size_t(col) * tileSize * 4,
                            tile.data() + std::size_t(y) * tileSize * 4, tileSize * 4);
        }
    }
    return out;
}

} // namespace sai
