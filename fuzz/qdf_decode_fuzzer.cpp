// The download image reader over arbitrary bytes: it must refuse or report damage without
// reading outside the input, and whatever it calls intact must decode again the same way.
//
// Kept cheap per input, so that a campaign gets deep. An LZH block may declare up to 480 bytes
// of output per byte of code (the decoder refuses more, unread) and a code that ends early
// reads on as zeros, so a 10 KB input could have the reader decode and checksum megabytes, and
// inputs mutated from a full channel image (a 320 KB block) made up nearly all of a campaign's
// time. Under libFuzzer an input whose blocks declare more than maxFuzzedOutput bytes the
// reader would decode is skipped: the decoder's paths are all reached by blocks of a few KB,
// and larger ones only repeat them. The replay program runs every input whole, so every input
// a campaign kept, and every older one, is still checked in full.
#include "qdf_reader.h"

#include <cstdint>
#include <cstdlib>
#include <span>

#ifdef BV3_LIBFUZZER_BUILD
namespace {

constexpr std::uint64_t maxFuzzedOutput = 64 * 1024;

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// The bytes the reader would decode from the image's blocks, walking their descriptors as it
// does; a block the reader or the decoder refuses before decoding counts as nothing, and the
// walk ends where the reader would stop.
std::uint64_t declaredOutput(std::span<const std::uint8_t> image) {
    using namespace bv3::qdf;
    if (image.size() < headerSize + trailerSize) {
        return 0;
    }
    const std::size_t count = std::size_t{image[6]} << 8 | image[7];
    const std::size_t end = image.size() - trailerSize;
    std::size_t offset = headerSize;
    std::uint64_t output = 0;
    for (std::size_t i = 0; i < count && end - offset >= blockDescriptorSize; ++i) {
        const std::uint32_t original = bigEndian32(image, offset + 8);
        const std::uint32_t stored = bigEndian32(image, offset + 12);
        if (original > maxBlockLength || stored > end - offset - blockDescriptorSize) {
            break;
        }
        const bool lzh = image[offset + 5] == static_cast<std::uint8_t>(BlockEncoding::lzh);
        if (!lzh || original <= 480 * std::uint64_t{stored} + 480) {
            output += original;
        }
        offset += blockDescriptorSize + stored;
    }
    return output;
}

}  // namespace
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
#ifdef BV3_LIBFUZZER_BUILD
    if (declaredOutput(image) > maxFuzzedOutput) {
        return -1;  // not added to the corpus
    }
#endif
    try {
        const bv3::qdf::ImageReport report = bv3::qdf::inspectQdfImage(image);
        for (const auto& block : report.blocks) {
            if (block.state == bv3::qdf::BlockState::intact && block.data.size() != block.originalLength) {
                std::abort();
            }
        }
        if (report.intact() && bv3::qdf::decodeQdfImage(image).blocks.size() != report.blocks.size()) {
            std::abort();
        }
    } catch (const bv3::qdf::QdfFormatError&) {
        // A refused image is the expected outcome for almost every input.
    }
    return 0;
}
