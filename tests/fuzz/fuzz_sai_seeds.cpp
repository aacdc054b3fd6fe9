// Writes the seed corpora of the SAI fuzz targets: paintings as plain pages for
// fuzz_sai_container, single layer files for fuzz_sai_layer.
// Usage: fuzz_sai_seeds <container dir> <layer dir>

#include "../helpers/lmc_saiwriter.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Replaces a file of the same name. A folder that does not exist is not created: the open fails,
// the write does nothing and the result is false.
bool save(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

std::string plainPages(const lmcsai::Container &c) {
    std::string s;
    for(const lmcsai::PageBytes &p : c.pages)
        s.append(reinterpret_cast<const char *>(p.data()), p.size());
    return s;
}

// Fills the pixels row by row, as 0xAARRGGBB. The left half is opaque: in a layer 64 wide, the
// pixel at x 10, y 5 gets red 40 and green 20, so 0xFF281400. The right half is half transparent
// in every third row and empty in the others.
lmcsai::Layer gradient(std::uint32_t id, std::uint32_t w, std::uint32_t h) {
    lmcsai::Layer l;
    l.id = id;
    l.width = w;
    l.height = h;
    for(std::uint32_t y = 0; y < h; ++y)
        for(std::uint32_t x = 0; x < w; ++x)
            l.pixels.push_back(x < w / 2 ? 0xFF000000u | (x * 4) << 16 | (y * 4) << 8 : (y % 3 == 0 ? 0x80204060u : 0u));
    return l;
}

} // namespace

int main(int argc, char **argv) {
    if(argc != 3) {
        std::fprintf(stderr, "usage: %s <container dir> <layer dir>\n", argv[0]);
        return 2;
    }
    const std::string containers = argv[1], layers = argv[2];
    // &= does not short-circuit, so a seed that cannot be written does not keep the later ones
    // from being tried; it only turns the exit code into 1.
    bool ok = true;

    lmcsai::Painting plain;
    plain.layers = {gradient(1, 64, 64)};
    ok &= save(containers + "/one-layer", plainPages(plain.builder().build()));

    lmcsai::Painting stack;
    stack.thumbnail = lmcsai::thumbnailFile(4, 4, std::string(64, '\x7f'));
    lmcsai::Layer base = gradient(2, 64, 64), clipped = gradient(3, 64, 64), merged = gradient(4, 48, 40), hidden = gradient(5, 32, 32),
                  blend = gradient(6, 32, 32);
    clipped.clip = 1;
    clipped.opacity = 50;
    merged.merge = 1;
    merged.x = -5;
    merged.y = 7;
    hidden.visible = 0;
    blend.type = 8;
    blend.blend = 0x6D756C20;
    stack.layers = {base, clipped, merged, hidden, blend};
    ok &= save(containers + "/stack", plainPages(stack.builder().build()));

    // a chain that loops
    lmcsai::Painting loop;
    loop.layers = {gradient(7, 96, 96)};
    lmcsai::Container looped = loop.builder().build();
    const std::uint32_t first = looped.firstPage[lmcsai::layerName(7)];
    // The page after the first now points back to the first: a reader that follows the links goes
    // first, second, first and never meets an end.
    looped.setNext(looped.next(first), first);
    ok &= save(containers + "/looping-chain", plainPages(looped));

    ok &= save(layers + "/gradient", lmcsai::layerFile(gradient(1, 64, 64)));
    ok &= save(layers + "/width-100", lmcsai::layerFile(gradient(1, 100, 40)));
    lmcsai::Layer overrun = gradient(1, 32, 32);
    // The lengths are given because a zero byte would end a plain literal. The body is 1 + 2 +
    // 4096 = 4099 bytes long.
    overrun.body = std::string("\x01", 1) + std::string("\x00\x10", 2) + std::string(4096, '\x7f');
    ok &= save(layers + "/overrun", lmcsai::layerFile(overrun));
    return ok ? 0 : 1;
}
