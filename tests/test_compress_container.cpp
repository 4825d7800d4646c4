// The container over memory, as our own code uses it: the same bytes as the component's
// stream mode, its header read and written in one place, and refusals of damaged input.
#include "compress/container.h"
#include "compress/lzrw1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bv3::compress {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes componentCompress(const Bytes& input, TCompressMode mode) {
    Tlzrw1 component;
    TMemoryStream in(input);
    TMemoryStream out;
    component.SetUseStream(true);
    component.SetInputStream(&in);
    component.SetOutputStream(&out);
    component.SetCompressMode(mode);
    component.Compress();
    return out.Bytes();
}

TEST(CompressContainer, EncodesAsTheComponentDoesAndRestoresEitherEngine) {
    Bytes input;
    for (int i = 0; i < 70000; ++i) {
        input.push_back(static_cast<std::uint8_t>("VIDEO\tDas Erste HD\tARD\r\n"[i % 24]));
    }
    for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
        const Bytes container = encodeContainer(input, mode);
        EXPECT_EQ(container, componentCompress(input, mode));
        const auto header = readContainerHeader(container);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->engine, mode == TCompressMode::Fast ? ContainerEngine::Lzrw1kh : ContainerEngine::Lzh);
        EXPECT_EQ(header->uncompressedSize, 70000);
        EXPECT_EQ(decodeContainer(container), input);
    }
    EXPECT_TRUE(decodeContainer(encodeContainer({}, TCompressMode::Good)).empty());
}

TEST(CompressContainer, HeaderIsReadOnlyFromAWholeHeaderWithAKnownIdentification) {
    const ContainerHeader written{ContainerEngine::Lzrw1kh, -2};
    const auto bytes = containerHeaderBytes(written);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "WRZL");
    const auto read = readContainerHeader(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->engine, ContainerEngine::Lzrw1kh);
    EXPECT_EQ(read->uncompressedSize, -2);

    EXPECT_TRUE(startsAsContainer(std::string_view("!HZL")));
    EXPECT_FALSE(readContainerHeader(std::string_view("!HZL\x01\x02\x03")).has_value());
    EXPECT_FALSE(startsAsContainer(std::string_view("!HZ")));
    EXPECT_FALSE(readContainerHeader(std::string_view("[QNF]\r\nxyz")).has_value());
}

TEST(CompressContainer, DamagedContainersAreRefusedWithTheComponentsException) {
    const Bytes good = encodeContainer(Bytes(5000, 'x'), TCompressMode::Fast);
    const Bytes cases[] = {
        Bytes(good.begin(), good.begin() + 6),   // cut inside the header
        Bytes(good.begin(), good.end() - 3),     // cut inside the body
        Bytes{'n', 'o', 'p', 'e', 0, 0, 0, 0},   // no identification
    };
    for (const Bytes& damaged : cases) {
        EXPECT_THROW(decodeContainer(damaged), ELzrw1Exception);
    }
}

}  // namespace
}  // namespace bv3::compress
