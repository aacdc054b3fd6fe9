/*
 * Reads files out of an encrypted, paged container. ifstreambuf presents the container as one
 * decrypted byte stream: a table page is decrypted from its own index, a data page from the
 * checksum its table page holds for it, which the result must then match. VirtualFileTree walks
 * directory pages through that stream and turns a path into a VirtualFileEntry, which follows the
 * chain of next pages given by the tables. PaintDocument reads canvas, thumbnail and layers
 * through such entries. Tree and entries share one stream and its position, so they seek before
 * they read. A next page of 0 ends a chain.
 */
#include "lmc_sai.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sai {

namespace {

// n must lie between 1 and 31: with 0 the right shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t rotl(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

void wordsFromBytes(const std::uint8_t *bytes, std::uint32_t *words) {
    for(std::size_t i = 0; i < pageWords; ++i)
        words[i] = readLE32(bytes + 4 * i);
}

void bytesFromWords(const std::uint32_t *words, void *destination) {
    auto *out = static_cast<std::uint8_t *>(destination);
    for(std::size_t i = 0; i < pageWords; ++i) {
        out[4 * i] = std::uint8_t(words[i]);
        out[4 * i + 1] = std::uint8_t(words[i] >> 8);
        out[4 * i + 2] = std::uint8_t(words[i] >> 16);
        out[4 * i + 3] = std::uint8_t(words[i] >> 24);
    }
}

// Rounds down to the first page of the block, where its table sits: pagesPerTable + 3 gives
// pagesPerTable.
std::uint32_t tableIndexOf(std::uint32_t index) { return index - index % pagesPerTable; }

} // namespace

// One table lookup for each byte of k, summed modulo 2^32: 0x01020304 gives keys[4] + keys[3] +
// keys[2] + keys[1].
std::uint32_t pageKey(const KeyTable &keys, std::uint32_t k) {
    return keys[k & 0xFF] + keys[(k >> 8) & 0xFF] + keys[(k >> 16) & 0xFF] + keys[k >> 24];
}

// Works in place and is chained: each word is decrypted with the encrypted word before it, the
// first with the index of the table page. That is why c is saved before words[i] is overwritten.
void decryptTablePage(const KeyTable &keys, std::uint32_t *words, std::uint32_t pageIndex) {
    std::uint32_t k = tableIndexOf(pageIndex);
    for(std::size_t i = 0; i < pageWords; ++i) {
        const std::uint32_t c = words[i];
        words[i] = rotl(pageKey(keys, k) ^ c ^ k, 16);
        k = c;
    }
}

// Chained like the table pages, but started from the page's checksum and undone by subtraction,
// which wraps modulo 2^32. The table entry therefore has to be known before the page can be
// decrypted.
void decryptDataPage(const KeyTable &keys, std::uint32_t *words, std::uint32_t checksum) {
    std::uint32_t k = checksum;
    for(std::size_t i = 0; i < pageWords; ++i) {
        const std::uint32_t c = words[i];
        words[i] = c - (k ^ pageKey(keys, k));
        k = c;
    }
}

std::uint32_t pageChecksum(const std::uint32_t *words) {
    std::uint32_t h = 0;
    for(std::size_t i = 0; i < pageWords; ++i)
        h = rotl(h, 1) ^ words[i];
    // The lowest bit is forced on, so a checksum is odd and never 0. A table entry with an even
    // checksum matches no page.
    return h | 1;
}

// p must have at least 48 readable bytes, as the last field starts at 44. The name is copied raw,
// with whatever follows its terminator; nameString cuts it there.
DirectoryEntry DirectoryEntry::parse(const std::uint8_t *p) {
    DirectoryEntry e;
    e.flags = readLE32(p);
    std::memcpy(e.name.data(), p + 4, e.name.size());
    e.type = p[38];
    e.firstPage = readLE32(p + 40);
    e.size = readLE32(p + 44);
    return e;
}

std::string DirectoryEntry::nameString() const {
    // A name that fills the whole array has no terminator; find then returns the end and all
    // characters are taken.
    const auto end = std::find(name.begin(), name.end(), '\0');
    return std::string(name.begin(), end);
}

// ---------------------------------------------------------------------------

ifstreambuf::ifstreambuf(const KeyTable &keys) : m_keys(keys) {}

ifstreambuf::~ifstreambuf() = default;

// Returns null when a file is already open, cannot be opened or is not a whole number of pages. An
// empty file does open, with a page count of 0, and every page request on it fails.
ifstreambuf *ifstreambuf::open(const std::string &path) {
    if(m_file.is_open())
        return nullptr;
    m_file.open(path, std::ios::in | std::ios::binary);
    if(!m_file.is_open())
        return nullptr;
    m_file.seekg(0, std::ios::end);
    const std::streamoff size = m_file.tellg();
    // positions are 32-bit: a container stays below 4 GiB
    if(size < 0 || size % std::streamoff(pageSize) != 0 || size >= (std::streamoff(1) << 32)) {
        m_file.close();
        return nullptr;
    }
    m_file.seekg(0, std::ios::beg);
    m_pageCount = std::uint32_t(size / std::streamoff(pageSize));
    // The cached indexes belong to the file opened before. They are 64-bit so that -1 can never
    // equal a page number, and they must be reset before seekpos, which would otherwise take a
    // stale page for the current one.
    m_currentPage = -1;
    m_dataIndex = -1;
    m_tableIndex = -1;
    seekpos(0, std::ios_base::in);
    return this;
}

ifstreambuf *ifstreambuf::close() {
    if(!m_file.is_open())
        return nullptr;
    m_file.close();
    setg(nullptr, nullptr, nullptr);
    m_currentPage = -1;
    return m_file.fail() ? nullptr : this;
}

bool ifstreambuf::readRaw(std::uint32_t index, std::uint32_t *words) {
    Page raw;
    m_file.seekg(std::streamoff(index) * std::streamoff(pageSize), std::ios::beg);
    m_file.read(reinterpret_cast<char *>(raw.data()), std::streamsize(pageSize));
    // A short read leaves m_file in the failed state, and tableEntry and loadPage then refuse
    // further pages. The words are written only after a full read.
    if(m_file.gcount() != std::streamsize(pageSize))
        return false;
    wordsFromBytes(raw.data(), words);
    return true;
}

bool ifstreambuf::loadTable(std::uint32_t tableIndex) {
    if(m_tableIndex == std::int64_t(tableIndex))
        return true;
    // The cache is decrypted in place, so it has no valid index until that is done; a failure on
    // the way makes the next call read again.
    m_tableIndex = -1;
    if(!readRaw(tableIndex, m_tableCache.data()))
        return false;
    decryptTablePage(m_keys, m_tableCache.data(), tableIndex);
    m_tableIndex = tableIndex;
    return true;
}

std::optional<PageTableEntry> ifstreambuf::tableEntry(std::uint32_t index) {
    if(!m_file.is_open() || m_file.fail() || index >= m_pageCount || !loadTable(tableIndexOf(index)))
        return std::nullopt;
    // Each page of the block has two words in its table, next page and checksum. The third page of
    // a block, k = 2, has words 4 and 5.
    const std::size_t k = index % pagesPerTable;
    return PageTableEntry{m_tableCache[2 * k], m_tableCache[2 * k + 1]};
}

// Loads and verifies a page; destination may be null to do only that, and otherwise takes pageSize
// bytes. It is written only on success, so a failed load leaves the caller's buffer as it was.
bool ifstreambuf::loadPage(std::uint32_t index, void *destination) {
    if(!m_file.is_open() || m_file.fail() || index >= m_pageCount)
        return false;
    if(isTablePage(index)) {
        if(!loadTable(index))
            return false;
        if(destination != nullptr)
            bytesFromWords(m_tableCache.data(), destination);
        return true;
    }
    if(m_dataIndex != std::int64_t(index)) {
        m_dataIndex = -1;
        const std::optional<PageTableEntry> entry = tableEntry(index);
        if(!entry || !readRaw(index, m_dataCache.data()))
            return false;
        decryptDataPage(m_keys, m_dataCache.data(), entry->checksum);
        // The checksum is taken over the decrypted words, so damaged data and a wrong key table
        // both show here. m_dataIndex is set only after a match, which keeps a bad page from being
        // served from the cache later.
        if(pageChecksum(m_dataCache.data()) != entry->checksum)
            return false;
        m_dataIndex = index;
    }
    if(destination != nullptr)
        bytesFromWords(m_dataCache.data(), destination);
    return true;
}

ifstreambuf::int_type ifstreambuf::underflow() {
    if(gptr() != nullptr && gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if(!m_file.is_open() || m_file.eof())
        return traits_type::eof();
    // With no page loaded yet m_currentPage is -1, which makes this page 0. Past the last page
    // seekpos fails, and that is reported as end of file.
    const std::int64_t next = m_currentPage + 1;
    if(seekpos(pos_type(off_type(next * std::int64_t(pageSize))), std::ios_base::in) == pos_type(off_type(-1)))
        return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

ifstreambuf::pos_type ifstreambuf::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) {
    off_type base = 0;
    if(dir == std::ios_base::cur)
        base = off_type(std::max<std::int64_t>(m_currentPage, 0) * std::int64_t(pageSize)) + (gptr() - eback());
    else if(dir == std::ios_base::end)
        base = off_type(std::int64_t(m_pageCount) * std::int64_t(pageSize));
    // Refused here, a negative target leaves the get area alone, while a seek that fails in
    // seekpos clears it. The end itself is no valid target, since it lies on the page after the
    // last: the last byte is at offset -1 from the end.
    if(base + off < 0)
        return pos_type(off_type(-1));
    return seekpos(pos_type(base + off), which);
}

ifstreambuf::pos_type ifstreambuf::seekpos(pos_type pos, std::ios_base::openmode which) {
    const off_type position = off_type(pos);
    if(!(which & std::ios_base::in) || position < 0) {
        setg(nullptr, nullptr, nullptr);
        return pos_type(off_type(-1));
    }
    // Position 2 * pageSize + 5 is page 2, with the get pointer 5 bytes into it. A failed seek
    // clears the get area but keeps m_currentPage, so the test below also asks whether the area is
    // still set.
    const std::int64_t page = position / off_type(pageSize);
    char *begin = m_getArea.data();
    // within the page already in the get area: small reads cost no page copy
    if(page == m_currentPage && eback() == begin && !m_file.fail()) {
        setg(begin, begin + position % off_type(pageSize), begin + pageSize);
        return pos;
    }
    if(page >= std::int64_t(m_pageCount) || !loadPage(std::uint32_t(page), m_getArea.data())) {
        setg(nullptr, nullptr, nullptr);
        return pos_type(off_type(-1));
    }
    m_currentPage = page;
    setg(begin, begin + position % off_type(pageSize), begin + pageSize);
    return pos;
}

// ---------------------------------------------------------------------------

ifstream::ifstream(const std::string &path, const KeyTable &keys) : std::basic_istream<char>(nullptr), m_buf(new ifstreambuf(keys)) {
    // The base class is constructed before m_buf exists and so starts with a null buffer, which
    // sets badbit. Setting the buffer here clears that state, so failbit has to be set after it.
    rdbuf(m_buf);
    if(m_buf->open(path) == nullptr)
        setstate(std::ios_base::failbit);
}

ifstream::~ifstream() { delete m_buf; }

// ---------------------------------------------------------------------------

VirtualFileEntry::VirtualFileEntry(const DirectoryEntry &entry, std::weak_ptr<ifstream> stream, std::uint32_t pageCount)
    : m_entry(entry), m_stream(std::move(stream)), m_pageCount(pageCount),
      m_size(std::min<std::uint64_t>(entry.size, std::uint64_t(pageCount) * pageSize)), m_page(entry.firstPage) {
    // 0 marks an entry without a readable page: read then delivers nothing. The size was capped at
    // what all pages together hold, whatever the directory claims.
    if(m_page >= m_pageCount || isTablePage(m_page))
        m_page = 0;
}

// Returns 0 for the end of the chain, and equally for an unreadable entry, a page outside the
// container or a table page, none of which can hold file data.
std::uint32_t VirtualFileEntry::nextPage(ifstream &stream, std::uint32_t page) {
    const std::optional<PageTableEntry> e = stream.buffer().tableEntry(page);
    if(!e || e->next >= m_pageCount || isTablePage(e->next))
        return 0;
    return e->next;
}

// Delivers up to length bytes and returns how many; fewer means the end of the file, a broken
// chain or a failed page. The entry holds the stream only weakly, so once the stream's owner is
// gone it returns 0.
std::size_t VirtualFileEntry::read(void *buffer, std::size_t length) {
    const std::shared_ptr<ifstream> stream = m_stream.lock();
    if(!stream || m_offset >= m_size)
        return 0;
    length = std::size_t(std::min<std::uint64_t>(length, m_size - m_offset));
    auto *out = static_cast<char *>(buffer);
    std::size_t delivered = 0;
    while(delivered < length && m_page != 0) {
        const std::size_t remaining = length - delivered;
        // Reaching the page end exactly counts as crossing, which keeps m_inPage below pageSize.
        // With 4 bytes left in the page and 10 wanted, the first round takes 4 and moves on, the
        // second takes 6.
        const bool crossing = m_inPage + remaining >= pageSize;
        const std::size_t chunk = crossing ? pageSize - m_inPage : remaining;
        // Other entries and the directory search move the same stream between two reads, so the
        // position is set anew for each chunk.
        stream->seekg(std::streamoff(m_page) * std::streamoff(pageSize) + m_inPage);
        stream->read(out + delivered, std::streamsize(chunk));
        if(stream->fail() || stream->gcount() != std::streamsize(chunk))
            break;
        delivered += chunk;
        m_offset += chunk;
        if(crossing) {
            m_inPage = 0;
            m_page = nextPage(*stream, m_page);
            ++m_steps;
        } else {
            m_inPage += std::uint32_t(chunk);
        }
    }
    return delivered;
}

bool VirtualFileEntry::readU32(std::uint32_t &value) {
    std::uint8_t b[4];
    if(read(b, 4) != 4)
        return false;
    value = readLE32(b);
    return true;
}

bool VirtualFileEntry::readU16(std::uint16_t &value) {
    std::uint8_t b[2];
    if(read(b, 2) != 2)
        return false;
    value = readLE16(b);
    return true;
}

// A position at or past the size is refused and leaves the entry where it was. If the chain breaks
// before the target the call still returns true, but m_page is 0 and the next read delivers
// nothing.
bool VirtualFileEntry::seek(std::uint64_t position) {
    if(position >= m_size)
        return false;
    const std::shared_ptr<ifstream> stream = m_stream.lock();
    if(!stream)
        return false;
    const std::uint64_t target = position / pageSize;
    // the chain is followed from the first page, or on from here when the target lies
    // ahead: the size bounds the steps by the page count either way
    std::uint32_t page;
    std::uint64_t steps;
    // The chain only runs forwards. For target page 2, an entry at step 1 follows one link, while
    // one at step 3 starts over from the first page.
    if(m_page != 0 && m_steps <= target) {
        page = m_page;
        steps = m_steps;
    } else {
        page = m_entry.firstPage < m_pageCount && !isTablePage(m_entry.firstPage) ? m_entry.firstPage : 0;
        steps = 0;
    }
    while(page != 0 && steps < target) {
        page = nextPage(*stream, page);
        ++steps;
    }
    m_offset = position;
    m_inPage = std::uint32_t(position % pageSize);
    m_page = page;
    m_steps = steps;
    return true;
}

// Gives the table page responsible for pageIndex, or a page of zeros when the stream is gone or
// the load fails.
Page VirtualFileEntry::readTablePage(std::uint32_t pageIndex) {
    Page page{};
    const std::shared_ptr<ifstream> stream = m_stream.lock();
    if(stream && !stream->buffer().loadPage(tableIndexOf(pageIndex), page.data()))
        page.fill(0);
    return page;
}

// ---------------------------------------------------------------------------

VirtualFileTree::VirtualFileTree(const std::string &path, const KeyTable &keys) : m_stream(std::make_shared<ifstream>(path, keys)) {}

VirtualFileTree::~VirtualFileTree() = default;

bool VirtualFileTree::isOpen() const { return m_stream->is_open(); }

bool VirtualFileTree::hasValidRoot() {
    Page page;
    return isOpen() && readDirectoryPage(rootDirectoryPage, page);
}

bool VirtualFileTree::readDirectoryPage(std::uint32_t index, Page &page) {
    // Checked before the seek, because a failed seek would set failbit on the stream shared with
    // the entries.
    if(isTablePage(index) || index >= m_stream->buffer().pageCount())
        return false;
    m_stream->seekg(std::streamoff(index) * std::streamoff(pageSize));
    m_stream->read(reinterpret_cast<char *>(page.data()), std::streamsize(pageSize));
    return !m_stream->fail() && m_stream->gcount() == std::streamsize(pageSize);
}

std::optional<VirtualFileEntry> VirtualFileTree::findEntry(const std::string &path) {
    if(!isOpen())
        return std::nullopt;

    std::vector<std::string> pieces;
    std::string piece;
    for(const char c : path) {
        // Both characters separate and empty pieces are dropped: "/layers/0000000a" becomes
        // "layers" and "0000000a".
        if(c == '.' || c == '/') {
            if(!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if(!piece.empty())
        pieces.push_back(piece);
    if(pieces.empty())
        return std::nullopt;

    const std::uint32_t pageCount = m_stream->buffer().pageCount();
    Page page;
    std::uint32_t current = rootDirectoryPage;
    bool inRoot = true;
    std::uint32_t steps = 0;
    std::size_t wanted = 0;
    if(!readDirectoryPage(current, page))
        return std::nullopt;

    for(;;) {
        bool descended = false;
        for(std::size_t i = 0; i < pageSize / DirectoryEntry::bytes; ++i) {
            const DirectoryEntry e = DirectoryEntry::parse(page.data() + i * DirectoryEntry::bytes);
            // An entry without flags ends the whole listing, so the pages after it are not
            // searched.
            if(e.flags == 0)
                return std::nullopt;
            if(e.nameString() != pieces[wanted])
                continue;
            if(wanted + 1 == pieces.size())
                return VirtualFileEntry(e, m_stream, pageCount);
            // The first entry with the wanted name decides. If it is no folder while pieces
            // remain, the search ends without trying later entries.
            if(!e.isFolder())
                return std::nullopt;
            current = e.firstPage;
            inRoot = false;
            steps = 0;
            ++wanted;
            if(!readDirectoryPage(current, page))
                return std::nullopt;
            descended = true;
            break;
        }
        if(descended)
            continue;
        // the root is a single page; other folders go on along their chain, at most
        // as many pages as the container has
        if(inRoot || ++steps >= pageCount)
            return std::nullopt;
        // current is still the page just searched, and its table entry names the folder's next
        // one. The step limit above ends the search when a chain loops back on itself.
        const std::optional<PageTableEntry> t = m_stream->buffer().tableEntry(current);
        if(!t || t->next == 0)
            return std::nullopt;
        current = t->next;
        if(!readDirectoryPage(current, page))
            return std::nullopt;
    }
}

// ---------------------------------------------------------------------------

CanvasSize PaintDocument::canvasSize() {
    std::optional<VirtualFileEntry> e = findEntry("canvas");
    std::uint8_t b[12];
    if(!e || e->read(b, sizeof b) != sizeof b)
        return {};
    return {readLE32(b + 4), readLE32(b + 8)};
}

Thumbnail PaintDocument::thumbnail(std::uint64_t maxBytes) {
    Thumbnail t;
    std::optional<VirtualFileEntry> e = findEntry("thumbnail");
    std::uint8_t b[12];
    if(!e || e->read(b, sizeof b) != sizeof b || readLE32(b + 8) != thumbnailMagic)
        return t;
    const std::uint32_t w = readLE32(b), h = readLE32(b + 4);
    // 32 + 32 + 2 bits: no overflow in 64 bits
    const std::uint64_t bytes = std::uint64_t(w) * h * 4;
    if(bytes == 0 || bytes > maxBytes || bytes > e->size() - e->tell())
        return t;
    // Filled with zeros first, so that pixels the read below does not reach stay zero.
    t.pixels.assign(std::size_t(bytes), 0);
    e->read(t.pixels.data(), t.pixels.size());
    t.width = w;
    t.height = h;
    return t;
}

// Calls back for each layer file found, in table order, and returns how many listed layers were
// missing. A callback returning false stops the walk, and layers after it are not counted. The
// entry passed in lives only for the duration of the call.
std::uint64_t PaintDocument::forEachLayerFile(const std::function<bool(VirtualFileEntry &)> &callback) {
    std::optional<VirtualFileEntry> table = findEntry("laytbl");
    std::uint32_t count = 0;
    if(!table || !table->readU32(count))
        return 0;
    // a count larger than the table's records cannot be true
    const std::uint64_t records = std::min<std::uint64_t>(count, (table->size() - table->tell()) / 8);
    // A count of 10 with room for 7 records starts at 3 missing. If the read then fails at i = 5,
    // the 2 records left are added, which gives 5.
    std::uint64_t missing = count - records;
    for(std::uint64_t i = 0; i < records; ++i) {
        std::uint8_t rec[8];
        if(table->read(rec, sizeof rec) != sizeof rec)
            return missing + (records - i);
        char name[32];
        // The record's first word is the file name in eight lower-case hex digits: 0x1A gives
        // "/layers/0000001a".
        std::snprintf(name, sizeof name, "/layers/%08x", unsigned(readLE32(rec)));
        std::optional<VirtualFileEntry> layer = findEntry(name);
        if(!layer)
            ++missing;
        else if(!callback(*layer))
            return missing;
    }
    return missing;
}

} // namespace sai
