#include "compress/container.h"

#include "compress/lzrw1.h"
#include "compress/stream.h"

namespace bv3::compress {

namespace {

std::uint32_t littleEndian32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Runs the component over memory: invisible, so that it shows no texts, in stream mode, so
// that it opens no file.
template <typename Operation>
std::vector<std::uint8_t> runOverMemory(std::span<const std::uint8_t> input, Operation operation) {
    Tlzrw1 component;
    component.SetVisible(false);
    TMemoryStream in(std::vector<std::uint8_t>(input.begin(), input.end()));
    TMemoryStream out;
    component.SetUseStream(true);
    component.SetInputStream(&in);
    component.SetOutputStream(&out);
    operation(component);
    return out.Bytes();
}

}  // namespace

std::optional<ContainerEngine> containerEngineOf(std::uint32_t magic) {
    if (magic == lzhMagic) {
        return ContainerEngine::Lzh;
    }
    if (magic == lzrw1khMagic) {
        return ContainerEngine::Lzrw1kh;
    }
    return std::nullopt;
}

std::uint32_t containerMagicOf(ContainerEngine engine) {
    return engine == ContainerEngine::Lzrw1kh ? lzrw1khMagic : lzhMagic;
}

bool startsAsContainer(std::span<const std::uint8_t> head) {
    return head.size() >= 4 && containerEngineOf(littleEndian32At(head, 0)).has_value();
}

bool startsAsContainer(std::string_view head) {
    return startsAsContainer(asBytes(head));
}

std::optional<ContainerHeader> readContainerHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < containerHeaderSize) {
        return std::nullopt;
    }
    const auto engine = containerEngineOf(littleEndian32At(bytes, 0));
    if (!engine) {
        return std::nullopt;
    }
    return ContainerHeader{*engine, static_cast<std::int32_t>(littleEndian32At(bytes, 4))};
}

std::optional<ContainerHeader> readContainerHeader(std::string_view bytes) {
    return readContainerHeader(asBytes(bytes));
}

std::array<std::uint8_t, containerHeaderSize> containerHeaderBytes(const ContainerHeader& header) {
    std::array<std::uint8_t, containerHeaderSize> bytes{};
    const std::uint32_t fields[] = {containerMagicOf(header.engine), static_cast<std::uint32_t>(header.uncompressedSize)};
    for (std::size_t field = 0; field < 2; ++field) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[field * 4 + i] = static_cast<std::uint8_t>(fields[field] >> (8 * i));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> encodeContainer(std::span<const std::uint8_t> bytes, TCompressMode mode) {
    return runOverMemory(bytes, [mode](Tlzrw1& component) {
        component.SetCompressMode(mode);
        component.Compress();
    });
}

std::vector<std::uint8_t> decodeContainer(std::span<const std::uint8_t> container) {
    return runOverMemory(container, [](Tlzrw1& component) { component.Decompress(); });
}

}  // namespace bv3::compress
