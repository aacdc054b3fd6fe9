#pragma once

#include <cstdint>

// What the DevIL decoder writes to its standard output, read by the DevIL plug-in:
// this header in host byte order, then messageLength bytes of UTF-8 text, then
// width * height pixels of 4 bytes, rows top to bottom without padding. Both ends
// are built together, so the layout needs no version beyond the magic.
namespace lmcdevil {

constexpr char answerMagic[4] = {'L', 'D', 'V', '1'};

enum Status : std::uint32_t {
    // pixels follow (none when only the size was asked for)
    Decoded = 0,
    // DevIL refused the file; the message says why
    Failed = 1,
};

struct AnswerHeader {
    char magic[4];
    std::uint32_t status;
    // the picture as DevIL decoded it
    std::uint32_t fullWidth;
    std::uint32_t fullHeight;
    // the pixels that follow, after scaling
    std::uint32_t width;
    std::uint32_t height;
    // a QImage::Format with 4 bytes a pixel
    std::uint32_t pixelFormat;
    std::uint32_t messageLength;
};

constexpr std::uint32_t maxMessageLength = 4096;

} // namespace lmcdevil
