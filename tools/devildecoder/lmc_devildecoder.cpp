// lumento-devil-decoder: decodes one image with DevIL and writes it to standard
// output (see lmc_devilanswer.h). DevIL runs here and not in the viewer because
// damaged files make it spin forever or crash; here that costs only this process,
// which the viewer stops after a few seconds. It links nothing but DevIL, so that
// it starts fast: the viewer scales what it sends.
//
//   lumento-devil-decoder image <path> <limitMB>
//   lumento-devil-decoder size <path> <limitMB>
//
// limitMB is the viewer's allocation limit for one decoded picture.

#include "lmc_devilanswer.h"

#include <IL/il.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// what the viewer's own wait allows, with room: only a decoder whose viewer is
// gone ever reaches it
constexpr rlim_t cpuSeconds = 30;

bool parseNumber(const char *text, long long &value) {
    const std::string_view s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && value >= 0;
}

// The decoded picture and DevIL's copy of it in its own sample format (up to four
// float samples a pixel) must fit; the libraries themselves need far less than the rest.
void limitProcess(long long limitMB) {
    if(limitMB > 0 && limitMB < (1LL << 32)) {
        const rlim_t bytes = rlim_t(limitMB * 4 + 512) * 1024 * 1024;
        const rlimit as{bytes, bytes};
        setrlimit(RLIMIT_AS, &as);
    }
    const rlimit cpu{cpuSeconds, cpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
    // a decoder left behind by a viewer that crashed ends with it
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

bool writeAll(const void *data, size_t size) {
    const char *p = static_cast<const char *>(data);
    while(size > 0) {
        const ssize_t n = write(STDOUT_FILENO, p, size);
        if(n < 0 && errno == EINTR)
            continue;
        if(n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool answer(lmcdevil::Status status, const std::string &message, std::uint32_t width = 0, std::uint32_t height = 0,
            const ILubyte *pixels = nullptr) {
    lmcdevil::AnswerHeader h{};
    std::memcpy(h.magic, lmcdevil::answerMagic, sizeof(h.magic));
    h.status = status;
    h.width = width;
    h.height = height;
    const std::string text = message.substr(0, lmcdevil::maxMessageLength);
    h.messageLength = std::uint32_t(text.size());
    if(!writeAll(&h, sizeof(h)) || !writeAll(text.data(), text.size()))
        return false;
    if(pixels != nullptr)
        return writeAll(pixels, size_t(width) * height * 4);
    return true;
}

bool fail(const std::string &message) { return answer(lmcdevil::Failed, message); }

// DevIL's error queue as "Error: " and the codes in the order reported, or empty.
std::string collectDevILErrors() {
    std::string codes;
    for(ILenum e = ilGetError(); e != IL_NO_ERROR; e = ilGetError())
        codes += (codes.empty() ? "" : ", ") + std::to_string(e);
    return codes.empty() ? codes : "Error: " + codes;
}

// The one DevIL image of the process, deleted on every way out.
struct BoundImage {
    ILuint name = 0;
    BoundImage() {
        ilGenImages(1, &name);
        ilBindImage(name);
    }
    ~BoundImage() { ilDeleteImages(1, &name); }
};

bool decodeSize(const char *path) {
    BoundImage image;
    std::string errors = collectDevILErrors();
    if(!errors.empty())
        return fail(errors);
    // whether it loaded shows in the error queue
    ilLoadImage(path);
    errors = collectDevILErrors();
    if(!errors.empty())
        return fail(errors);
    return answer(lmcdevil::Decoded, std::string(), std::uint32_t(ilGetInteger(IL_IMAGE_WIDTH)),
                  std::uint32_t(ilGetInteger(IL_IMAGE_HEIGHT)));
}

bool decodeImage(const char *path, long long limitMB) {
    BoundImage image;
    std::string errors = collectDevILErrors();
    if(!errors.empty())
        return fail(errors);

    if(!ilLoadImage(path))
        return fail("Failed to load image with DevIL");

    // checked before the conversion allocates its copy
    const long long w = ilGetInteger(IL_IMAGE_WIDTH);
    const long long h = ilGetInteger(IL_IMAGE_HEIGHT);
    if(limitMB > 0 && w * h * 4 > limitMB * 1024 * 1024)
        return fail("Image too large: " + std::to_string(w) + " x " + std::to_string(h) + " pixels exceed the memory limit of " +
                    std::to_string(limitMB) + " MB");

    if(!ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE))
        return fail("Failed to convert image with DevIL");
    errors = collectDevILErrors();
    if(!errors.empty())
        return fail(errors);

    const ILint width = ilGetInteger(IL_IMAGE_WIDTH);
    const ILint height = ilGetInteger(IL_IMAGE_HEIGHT);
    errors = collectDevILErrors();
    if(!errors.empty())
        return fail(errors);

    // A header that overstates the size can leave DevIL with fewer bytes than
    // pixels: sending them all would leak whatever lies behind.
    const ILubyte *data = ilGetData();
    if(data == nullptr || width <= 0 || height <= 0 ||
       static_cast<long long>(ilGetInteger(IL_IMAGE_SIZE_OF_DATA)) < static_cast<long long>(width) * height * 4)
        return fail("Failed to create QImage with DevIL (unknown error)!");

    return answer(lmcdevil::Decoded, std::string(), std::uint32_t(width), std::uint32_t(height), data);
}

} // namespace

int main(int argc, char **argv) {
    const bool sizeOnly = argc == 4 && std::strcmp(argv[1], "size") == 0;
    const bool image = argc == 4 && std::strcmp(argv[1], "image") == 0;
    long long limitMB = 0;
    if((!sizeOnly && !image) || !parseNumber(argv[3], limitMB)) {
        std::fprintf(stderr, "usage: %s image|size <path> <limitMB>\n", argv[0]);
        return 2;
    }

    limitProcess(limitMB);

    ilInit();
    // rows top to bottom whatever the file stores: BMP and TGA keep theirs bottom-up
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_UPPER_LEFT);

    const bool written = sizeOnly ? decodeSize(argv[2]) : decodeImage(argv[2], limitMB);
    return written ? 0 : 1;
}
