#pragma once

// What every SAI fuzz target does with the container it made: everything the
// loading plug-in asks of the reader and the tile decoder.

#include "../helpers/lmc_saiwriter.h"
#include "images/plugins/sai/lmc_sai.h"
#include "images/plugins/sai/lmc_sailayer.h"

#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace lmcsaifuzz {

inline const sai::KeyTable &keys() {
    static const sai::KeyTable k = lmcsai::testKeys();
    return k;
}

// The reader opens paths: the container lives in an anonymous memory file.
class MemoryFile {

public:
    explicit MemoryFile(const std::string &bytes) {
        m_fd = memfd_create("sai", 0);
        if(m_fd < 0)
            return;
        std::size_t done = 0;
        while(done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if(n <= 0)
                break;
            done += std::size_t(n);
        }
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~MemoryFile() {
        if(m_fd >= 0)
            ::close(m_fd);
    }
    const std::string &path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

inline void readPainting(const std::string &path) {
    constexpr std::uint64_t maxBytes = 1u << 20;
    sai::PaintDocument doc(path, keys());
    if(!doc.isOpen() || !doc.hasValidRoot())
        return;
    const sai::CanvasSize canvas = doc.canvasSize();
    (void)canvas;
    const sai::Thumbnail thumb = doc.thumbnail(maxBytes);
    if(thumb.pixels.size() != std::size_t(thumb.width) * thumb.height * 4)
        __builtin_trap();
    doc.forEachLayerFile([](sai::VirtualFileEntry &e) {
        sai::LayerHeader h;
        if(!sai::readLayerHeader(e, h) || !sai::skipTaggedSections(e))
            return true;
        const std::vector<std::uint8_t> px = sai::decodeLayerTiles(h, e, maxBytes);
        if(!px.empty() && px.size() != std::size_t(h.width) * h.height * 4)
            __builtin_trap();
        // positioning back and forth, as the section walk does
        const std::uint64_t at = e.tell();
        std::uint8_t b[64];
        if(e.seek(at / 2))
            e.read(b, sizeof b);
        if(e.seek(e.size() > 0 ? e.size() - 1 : 0))
            e.read(b, sizeof b);
        if(e.tell() > e.size())
            __builtin_trap();
        return true;
    });
    // lookups of names that are not there, through folders and dots
    (void)doc.findEntry("layers/missing");
    (void)doc.findEntry("a.b/c");
}

} // namespace lmcsaifuzz
