#pragma once

// Writes SAI containers for the tests and the fuzz targets: a file system of folders
// and files laid out on plain pages, then checksummed and encrypted with a key table
// of the tests' own. Standard library only (the fuzz targets build without Qt), and
// independent of the reader's code, so a fault on one side does not hide in the other.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lmcsai {

constexpr std::size_t kPage = 4096;
using Keys = std::array<std::uint32_t, 256>;
using PageBytes = std::array<std::uint8_t, kPage>;

inline std::uint32_t rotl32(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

// 256 words of a seeded integer hash; the program's table is made differently.
inline Keys testKeys(std::uint32_t seed = 0x7E57AB1Eu) {
    Keys k{};
    std::uint32_t x = seed;
    for(std::uint32_t &w : k) {
        x += 0x9E3779B9u;
        std::uint32_t z = x;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        w = z ^ (z >> 16);
    }
    return k;
}

inline std::uint32_t keyOf(const Keys &t, std::uint32_t k) { return t[k & 0xFF] + t[(k >> 8) & 0xFF] + t[(k >> 16) & 0xFF] + t[k >> 24]; }

inline void put32(std::uint8_t *p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}
inline std::uint32_t get32(const std::uint8_t *p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline void append32(std::string &s, std::uint32_t v) {
    std::uint8_t b[4];
    put32(b, v);
    s.append(reinterpret_cast<const char *>(b), 4);
}
inline void append16(std::string &s, std::uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}

inline bool isTable(std::uint32_t page) { return page % 512 == 0; }

// The plain pages of a container. Table pages hold (checksum, next) pairs; the
// checksums of data pages are filled in by encrypt().
struct Container {
    std::vector<PageBytes> pages;
    // first page of every file and folder by its path ("layers/0000002a")
    std::map<std::string, std::uint32_t> firstPage;

    std::uint32_t pageCount() const { return std::uint32_t(pages.size()); }
    void ensure(std::uint32_t count) {
        while(pages.size() < count)
            pages.push_back(PageBytes{});
    }
    std::uint8_t *tableEntry(std::uint32_t page) { return pages[page - page % 512].data() + 8 * (page % 512); }
    void setNext(std::uint32_t page, std::uint32_t next) { put32(tableEntry(page) + 4, next); }
    std::uint32_t next(std::uint32_t page) { return get32(tableEntry(page) + 4); }
};

inline std::uint32_t checksumOf(const std::uint8_t *page) {
    std::uint32_t h = 0;
    for(std::size_t i = 0; i < kPage / 4; ++i)
        h = rotl32(h, 1) ^ get32(page + 4 * i);
    return h | 1;
}

// The container as its file holds it.
inline std::string encrypt(Container c, const Keys &keys) {
    for(std::uint32_t p = 0; p < c.pageCount(); ++p)
        if(!isTable(p))
            put32(c.tableEntry(p), checksumOf(c.pages[p].data()));
    std::string out(c.pages.size() * kPage, '\0');
    for(std::uint32_t p = 0; p < c.pageCount(); ++p) {
        const std::uint8_t *in = c.pages[p].data();
        auto *o = reinterpret_cast<std::uint8_t *>(&out[std::size_t(p) * kPage]);
        std::uint32_t k = isTable(p) ? p : get32(c.tableEntry(p));
        for(std::size_t i = 0; i < kPage / 4; ++i) {
            const std::uint32_t plain = get32(in + 4 * i);
            const std::uint32_t enc = isTable(p) ? (rotl32(plain, 16) ^ keyOf(keys, k) ^ k) : plain + (k ^ keyOf(keys, k));
            put32(o + 4 * i, enc);
            k = enc;
        }
    }
    return out;
}

// A file system laid out on pages: the root directory on page 2, then every folder's
// directory and every file in the order they were added, on consecutive data pages.
class Builder {

public:
    // startAt moves the folder's directory to that page or later
    void addFolder(const std::string &path, std::uint32_t startAt = 0) { node(path, true)->startAt = startAt; }
    void addFile(const std::string &path, const std::string &data) { node(path, false)->data = data; }

    Container build() const {
        Container c;
        std::uint32_t cursor = 3;
        c.ensure(3);
        layout(m_root, "", 2, cursor, c);
        c.ensure(cursor);
        return c;
    }

private:
    struct Node {
        std::string name;
        bool folder = false;
        std::uint32_t startAt = 0;
        std::string data;
        std::vector<std::unique_ptr<Node>> children;
    };

    Node *node(const std::string &path, bool folder) {
        Node *at = &m_root;
        std::size_t pos = 0;
        while(pos <= path.size()) {
            const std::size_t slash = path.find('/', pos);
            const std::string piece = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
            pos = slash == std::string::npos ? path.size() + 1 : slash + 1;
            if(piece.empty())
                continue;
            const bool last = pos > path.size();
            Node *found = nullptr;
            for(auto &child : at->children)
                if(child->name == piece)
                    found = child.get();
            if(found == nullptr) {
                at->children.push_back(std::make_unique<Node>());
                found = at->children.back().get();
                found->name = piece;
                found->folder = !last || folder;
            }
            at = found;
        }
        return at;
    }

    static std::uint32_t allocate(std::uint32_t &cursor) {
        if(isTable(cursor))
            ++cursor;
        return cursor++;
    }

    // lays out a folder's children and writes its directory, starting on dirPage
    static void layout(const Node &folder, const std::string &prefix, std::uint32_t dirPage, std::uint32_t &cursor, Container &c) {
        const std::size_t count = folder.children.size();
        std::vector<std::uint32_t> dirPages{dirPage};
        for(std::size_t i = 64; i < count; i += 64)
            dirPages.push_back(allocate(cursor));
        std::vector<std::uint32_t> first(count);
        for(std::size_t i = 0; i < count; ++i) {
            const Node &n = *folder.children[i];
            const std::string path = prefix + n.name;
            if(n.folder) {
                if(n.startAt > cursor)
                    cursor = n.startAt;
                first[i] = allocate(cursor);
                c.firstPage[path] = first[i];
                layout(n, path + "/", first[i], cursor, c);
            } else {
                std::uint32_t prev = 0;
                const std::size_t pages = n.data.empty() ? 1 : (n.data.size() + kPage - 1) / kPage;
                for(std::size_t p = 0; p < pages; ++p) {
                    const std::uint32_t page = allocate(cursor);
                    c.ensure(page + 1);
                    const std::size_t off = p * kPage;
                    if(off < n.data.size())
                        std::memcpy(c.pages[page].data(), n.data.data() + off, std::min(kPage, n.data.size() - off));
                    if(p == 0)
                        first[i] = page;
                    else
                        c.setNext(prev, page);
                    prev = page;
                }
                c.firstPage[path] = first[i];
            }
        }
        c.ensure(cursor);
        for(std::size_t d = 0; d < dirPages.size(); ++d) {
            c.ensure(dirPages[d] + 1);
            if(d + 1 < dirPages.size())
                c.setNext(dirPages[d], dirPages[d + 1]);
            for(std::size_t j = 0; j < 64 && d * 64 + j < count; ++j) {
                const Node &n = *folder.children[d * 64 + j];
                std::uint8_t *e = c.pages[dirPages[d]].data() + 64 * j;
                put32(e, 1);
                std::memcpy(e + 4, n.name.data(), std::min<std::size_t>(n.name.size(), 31));
                e[38] = n.folder ? 0x10 : 0x80;
                put32(e + 40, first[d * 64 + j]);
                put32(e + 44, std::uint32_t(n.folder ? 64 * n.children.size() : n.data.size()));
            }
        }
    }

    Node m_root{"", true, 0, {}, {}};
};

// ---------------------------------------------------------------------------
// The documents of a painting.

constexpr std::uint32_t kThumbMagic = 0x32334D42;

inline std::string canvasFile(std::uint32_t w, std::uint32_t h) {
    std::string s;
    append32(s, 0x10);
    append32(s, w);
    append32(s, h);
    return s;
}

// pixels as four bytes each, in the order they are stored
inline std::string thumbnailFile(std::uint32_t w, std::uint32_t h, const std::string &pixels, std::uint32_t magic = kThumbMagic) {
    std::string s;
    append32(s, w);
    append32(s, h);
    append32(s, magic);
    return s + pixels;
}

inline std::string layerTable(const std::vector<std::uint32_t> &ids, std::optional<std::uint32_t> count = std::nullopt) {
    std::string s;
    append32(s, count.value_or(std::uint32_t(ids.size())));
    for(std::uint32_t id : ids) {
        append32(s, id);
        append32(s, 0);
    }
    return s;
}

inline std::string layerName(std::uint32_t id) {
    char name[32];
    std::snprintf(name, sizeof name, "layers/%08x", unsigned(id));
    return name;
}

// Runs of three or more as repeats, the rest as literals of at most 128 bytes.
inline std::string packBits(const std::uint8_t *data, std::size_t n) {
    std::string out;
    std::size_t i = 0;
    while(i < n) {
        std::size_t run = 1;
        while(i + run < n && run < 128 && data[i + run] == data[i])
            ++run;
        if(run >= 3) {
            out += char(257 - run);
            out += char(data[i]);
            i += run;
            continue;
        }
        std::size_t lit = 0;
        while(i + lit < n && lit < 128) {
            if(i + lit + 2 < n && data[i + lit] == data[i + lit + 1] && data[i + lit] == data[i + lit + 2])
                break;
            ++lit;
        }
        out += char(lit - 1);
        out.append(reinterpret_cast<const char *>(data + i), lit);
        i += lit;
    }
    return out;
}

struct Layer {
    std::uint32_t id = 1;
    std::uint32_t type = 3;
    std::int32_t x = 0, y = 0;
    std::uint32_t width = 0, height = 0;
    std::uint8_t opacity = 100, visible = 1, merge = 0, clip = 0;
    std::uint32_t blend = 0x6E726D6C; // "nrml"
    // tagged sections before the pixels
    std::vector<std::pair<std::uint32_t, std::string>> sections{{0x6E616D65, std::string(256, 'n')}};
    // width x height pixels as ARGB values (0xAARRGGBB, not premultiplied)
    std::vector<std::uint32_t> pixels;
    // in place of the tile map and the blocks made from pixels
    std::optional<std::string> body;
};

inline std::string layerFile(const Layer &l) {
    std::uint8_t h[37] = {};
    put32(h, l.type);
    put32(h + 8, std::uint32_t(l.x));
    put32(h + 12, std::uint32_t(l.y));
    put32(h + 16, l.width);
    put32(h + 20, l.height);
    h[28] = l.opacity;
    h[29] = l.visible;
    h[30] = l.merge;
    h[31] = l.clip;
    put32(h + 33, l.blend);
    std::string s(reinterpret_cast<const char *>(h), sizeof h);
    for(const auto &[tag, data] : l.sections) {
        append32(s, tag);
        append32(s, std::uint32_t(data.size()));
        s += data;
    }
    append32(s, 0);
    if(l.body) {
        s += *l.body;
        return s;
    }
    const std::uint32_t across = l.width / 32, down = l.height / 32;
    auto px = [&l](std::uint32_t x, std::uint32_t y) { return l.pixels.empty() ? 0u : l.pixels[std::size_t(y) * l.width + x]; };
    std::string map, blocks;
    for(std::uint32_t ty = 0; ty < down; ++ty)
        for(std::uint32_t tx = 0; tx < across; ++tx) {
            bool any = false;
            std::uint8_t planes[4][1024];
            for(std::uint32_t y = 0; y < 32; ++y)
                for(std::uint32_t x = 0; x < 32; ++x) {
                    const std::uint32_t v = px(tx * 32 + x, ty * 32 + y);
                    any = any || v != 0;
                    for(int c = 0; c < 4; ++c)
                        planes[c][y * 32 + x] = std::uint8_t(v >> (8 * c));
                }
            map += char(any ? 1 : 0);
            if(!any)
                continue;
            for(auto &plane : planes) {
                const std::string packed = packBits(plane, 1024);
                append16(blocks, std::uint16_t(packed.size()));
                blocks += packed;
            }
            // four planes the reader skips
            for(int c = 0; c < 4; ++c) {
                append16(blocks, 2);
                blocks += "\x81\x7f";
            }
        }
    return s + map + blocks;
}

// A painting: canvas, optional thumbnail, the layer table and the layer files.
struct Painting {
    std::uint32_t width = 64, height = 64;
    bool withCanvas = true;
    std::optional<std::string> thumbnail;
    std::vector<Layer> layers;
    std::optional<std::uint32_t> layerCount;
    std::uint32_t layersFolderAt = 0;

    Builder builder() const {
        Builder b;
        if(withCanvas)
            b.addFile("canvas", canvasFile(width, height));
        if(thumbnail)
            b.addFile("thumbnail", *thumbnail);
        std::vector<std::uint32_t> ids;
        for(const Layer &l : layers)
            ids.push_back(l.id);
        b.addFile("laytbl", layerTable(ids, layerCount));
        b.addFolder("layers", layersFolderAt);
        for(const Layer &l : layers)
            b.addFile(layerName(l.id), layerFile(l));
        return b;
    }
};

// A painting that claims a canvas of w x h pixels with a few KB: one red layer of one
// tile and no thumbnail, so that only the canvas can show it.
inline std::string bareCanvas(std::uint32_t w, std::uint32_t h, const Keys &keys) {
    Painting p;
    p.width = w;
    p.height = h;
    Layer l;
    l.width = l.height = 32;
    l.pixels.assign(32 * 32, 0xFFFF0000u);
    p.layers = {l};
    return encrypt(p.builder().build(), keys);
}

} // namespace lmcsai
