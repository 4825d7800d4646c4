#pragma once
// The compressed container as our own code uses it: a whole buffer in, a whole buffer out, no
// properties, status texts or streams to set up. The component (lzrw1.h) keeps its file and
// stream modes for the hosts and reads and writes its header through the functions below, so
// the container's layout is stated here once.
//
// Layout: the 4-byte identification "!HZL" (LZH) or "WRZL" (LZRW1/KH), the uncompressed size
// as a signed 32-bit little-endian count, then the engine's body.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bv3::compress {

enum class TCompressMode : std::uint8_t {
    Good = 0,  // LZH
    Fast = 1,  // LZRW1/KH
    Auto = 2,  // whichever Advise returns at the start of each Compress
};

inline constexpr std::uint32_t lzrw1khMagic = 0x4C5A5257;  // "WRZL"
inline constexpr std::uint32_t lzhMagic = 0x4C5A4821;      // "!HZL"
inline constexpr std::size_t containerHeaderSize = 8;

enum class ContainerEngine : std::uint8_t { Lzh, Lzrw1kh };

struct ContainerHeader {
    ContainerEngine engine = ContainerEngine::Lzh;
    // As stored: a signed count, so a damaged header may hold a negative one.
    std::int32_t uncompressedSize = 0;
};

// The engine a 4-byte identification names, or none.
std::optional<ContainerEngine> containerEngineOf(std::uint32_t magic);
std::uint32_t containerMagicOf(ContainerEngine engine);

// Whether the bytes start with either identification (the first four bytes are enough).
bool startsAsContainer(std::span<const std::uint8_t> head);
bool startsAsContainer(std::string_view head);

// The header at the start of the bytes; none when they are shorter than a header or start
// with neither identification.
std::optional<ContainerHeader> readContainerHeader(std::span<const std::uint8_t> bytes);
std::optional<ContainerHeader> readContainerHeader(std::string_view bytes);
std::array<std::uint8_t, containerHeaderSize> containerHeaderBytes(const ContainerHeader& header);

// The container of the bytes, with the engine the mode names (Auto: the one the component's
// Advise recommends). Throws ELzrw1Exception (and the engines' own failures) as the component
// does; the component's texts are its own.
std::vector<std::uint8_t> encodeContainer(std::span<const std::uint8_t> bytes, TCompressMode mode);
// The bytes a container of either engine holds. Throws ELzrw1Exception for a damaged or cut
// short container, never reads or writes outside the buffers.
std::vector<std::uint8_t> decodeContainer(std::span<const std::uint8_t> container);

}  // namespace bv3::compress
