#pragma once
// Shared by the compression fuzz targets: the container over memory, where any ELzrw1Exception
// is an expected answer to a bad input and anything else is a bug.

#include "compress/container.h"
#include "compress/compress_error.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace bv3::compress::fuzz {

// Restores a container; false when the component refused it.
inline bool decompressContainer(std::span<const std::uint8_t> container, std::vector<std::uint8_t>& restored) {
    try {
        restored = decodeContainer(container);
    } catch (const ELzrw1Exception&) {
        return false;
    }
    // Whatever the header claims, the restored bytes are those the body held, never more.
    const auto header = readContainerHeader(container);
    if (!header || restored.size() != static_cast<std::size_t>(header->uncompressedSize)) {
        std::abort();
    }
    return true;
}

inline std::vector<std::uint8_t> compressBytes(std::span<const std::uint8_t> input, TCompressMode mode) {
    return encodeContainer(input, mode);
}

// A container header in front of body, with a size field taken from the input's first bytes
// but kept small, so that each run stays quick.
inline std::vector<std::uint8_t> withHeader(std::uint32_t magic, std::span<const std::uint8_t> data) {
    std::uint32_t size = 0;
    std::size_t used = 0;
    for (; used < 3 && used < data.size(); ++used) {
        size |= static_cast<std::uint32_t>(data[used]) << (8 * used);
    }
    size %= 300000;
    std::vector<std::uint8_t> container;
    for (const std::uint32_t value : {magic, size}) {
        for (int shift = 0; shift < 32; shift += 8) {
            container.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    container.insert(container.end(), data.begin() + static_cast<std::ptrdiff_t>(used), data.end());
    return container;
}

}  // namespace bv3::compress::fuzz
