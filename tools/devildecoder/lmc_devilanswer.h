#pragma once

#include <cstdint>

// What the DevIL decoder writes to its standard output, read by the DevIL plug-in:
// this header in host byte order, then messageLength bytes of UTF-8 text, then, for
// a decoded picture, width * height RGBA pixels of 8 bits a sample, rows top to
// bottom without padding. Both ends are built together, so the layout needs no
// version beyond the magic.
namespace lmcdevil {

constexpr char answerMagic[4] = {'L', 'D', 'V', '1'};

enum Status : std::uint32_t {
    // the size follows, and the pixels unless only the size was asked for
    Decoded = 0,
    // DevIL refused the file; the message says why
    Failed = 1,
};

struct AnswerHeader {
    char magic[4];
    std::uint32_t status;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t messageLength;
};

constexpr std::uint32_t maxMessageLength = 4096;

} // namespace lmcdevil
