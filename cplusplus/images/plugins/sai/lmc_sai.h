#pragma once

// Reader of SAI paintings: an encrypted container of 4096-byte pages holding a small
// read-only file system. Standard library only, so the reader can be built and fuzzed
// on its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace sai {

constexpr std::size_t pageSize = 4096;
constexpr std::size_t pageWords = pageSize / 4;
constexpr std::uint32_t pagesPerTable = 512;
constexpr std::uint32_t rootDirectoryPage = 2;
constexpr std::uint32_t thumbnailMagic = 0x32334D42; // "BM32"

// The 256 words from which every page key is formed.
using KeyTable = std::array<std::uint32_t, 256>;

// The table the program reads paintings with (lmc_saipagekeys.cpp).
const KeyTable &pageKeyTable();
// Whether paintings written by the painting program can be read with `keys`: false
// for the stand-in that pageKeyTable holds while the real words are missing.
bool readsRealPaintings(const KeyTable &keys);

// K(k): the sum of the four table words that the bytes of k pick.
std::uint32_t pageKey(const KeyTable &keys, std::uint32_t k);
void decryptTablePage(const KeyTable &keys, std::uint32_t *words, std::uint32_t pageIndex);
void decryptDataPage(const KeyTable &keys, std::uint32_t *words, std::uint32_t checksum);
std::uint32_t pageChecksum(const std::uint32_t *words);

inline bool isTablePage(std::uint32_t index) { return index % pagesPerTable == 0; }

inline std::uint32_t readLE32(const std::uint8_t *p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline std::uint16_t readLE16(const std::uint8_t *p) { return std::uint16_t(p[0] | p[1] << 8); }

struct PageTableEntry {
    std::uint32_t checksum = 0;
    std::uint32_t next = 0;
};

// One 64-byte entry of a directory page.
struct DirectoryEntry {
    std::uint32_t flags = 0;
    std::array<char, 32> name{};
    std::uint8_t type = 0;
    std::uint32_t firstPage = 0;
    std::uint32_t size = 0;

    static constexpr std::size_t bytes = 64;
    static constexpr std::uint8_t folderType = 0x10;

    static DirectoryEntry parse(const std::uint8_t *p);
    // up to the first NUL, at most 32 bytes
    std::string nameString() const;
    bool isFolder() const { return type == folderType; }
};

using Page = std::array<std::uint8_t, pageSize>;

class ifstreambuf : public std::basic_streambuf<char> {

public:
    explicit ifstreambuf(const KeyTable &keys = pageKeyTable());
    ~ifstreambuf() override;

    ifstreambuf(const ifstreambuf &) = delete;
    ifstreambuf &operator=(const ifstreambuf &) = delete;

    ifstreambuf *open(const std::string &path);
    ifstreambuf *close();
    bool is_open() const { return m_file.is_open(); }

    std::uint32_t pageCount() const { return m_pageCount; }

    // True when the page is there (and for a data page passes its checksum); copies
    // its decrypted bytes to destination when one is given.
    bool loadPage(std::uint32_t index, void *destination);

    // The table entry describing a data page; nothing when its table cannot be read.
    std::optional<PageTableEntry> tableEntry(std::uint32_t index);

protected:
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    bool readRaw(std::uint32_t index, std::uint32_t *words);
    bool loadTable(std::uint32_t tableIndex);

    KeyTable m_keys;
    std::ifstream m_file;
    std::uint32_t m_pageCount = 0;
    std::int64_t m_currentPage = -1;
    std::array<char, pageSize> m_getArea{};
    std::array<std::uint32_t, pageWords> m_dataCache{};
    std::int64_t m_dataIndex = -1;
    std::array<std::uint32_t, pageWords> m_tableCache{};
    std::int64_t m_tableIndex = -1;
};

class ifstream : public std::basic_istream<char> {

public:
    explicit ifstream(const std::string &path, const KeyTable &keys = pageKeyTable());
    ~ifstream() override;

    bool is_open() const { return m_buf->is_open(); }
    ifstreambuf &buffer() { return *m_buf; }

private:
    ifstreambuf *m_buf;
};

// One open file of the container. Holds the stream weakly: once the tree is gone
// every read returns nothing.
class VirtualFileEntry {

public:
    VirtualFileEntry(const DirectoryEntry &entry, std::weak_ptr<ifstream> stream, std::uint32_t pageCount);

    const DirectoryEntry &entry() const { return m_entry; }
    // The directory's size, bounded by what the container can hold.
    std::uint64_t size() const { return m_size; }

    // Bytes delivered: never past the end of the file, and fewer when the chain ends
    // or a page fails to load.
    std::size_t read(void *buffer, std::size_t length);
    bool readU32(std::uint32_t &value);
    bool readU16(std::uint16_t &value);

    // Positions below the size only; anything else leaves the entry as it is.
    bool seek(std::uint64_t position);
    std::uint64_t tell() const { return m_offset; }

    // The decrypted table page covering pageIndex; zeros when it cannot be read.
    Page readTablePage(std::uint32_t pageIndex);

private:
    // 0 when the chain ends or leaves the file
    std::uint32_t nextPage(ifstream &stream, std::uint32_t page);

    DirectoryEntry m_entry;
    std::weak_ptr<ifstream> m_stream;
    std::uint32_t m_pageCount;
    std::uint64_t m_size;
    std::uint64_t m_offset = 0;
    // 0 once the chain has ended: page 0 is a table page, never file data
    std::uint32_t m_page;
    std::uint32_t m_inPage = 0;
    // chain steps from the first page to m_page, so forward seeks go on from here
    std::uint64_t m_steps = 0;
};

class VirtualFileTree {

public:
    explicit VirtualFileTree(const std::string &path, const KeyTable &keys = pageKeyTable());
    virtual ~VirtualFileTree();

    bool isOpen() const;
    // Whether the root directory page loads and passes its checksum: a container
    // read with other keys fails here.
    bool hasValidRoot();

    std::optional<VirtualFileEntry> findEntry(const std::string &path);

private:
    bool readDirectoryPage(std::uint32_t index, Page &page);

    std::shared_ptr<ifstream> m_stream;
};

struct CanvasSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct Thumbnail {
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

class PaintDocument : public VirtualFileTree {

public:
    using VirtualFileTree::VirtualFileTree;

    CanvasSize canvasSize();
    // Empty unless the magic matches and width x height x 4 bytes are present and at
    // most maxBytes.
    Thumbnail thumbnail(std::uint64_t maxBytes);
    // Each layer file in table order until the callback answers false. Answers how
    // many layers the table counts that could not be reached: files missing, or
    // records the table was cut short of.
    std::uint64_t forEachLayerFile(const std::function<bool(VirtualFileEntry &)> &callback);
};

} // namespace sai
