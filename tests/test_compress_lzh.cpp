// TLZH, the LZHUF engine: exact code streams, what the encoder chooses, round trips through
// the tree rebuild, and codes longer than 16 bits.
#include "compress/lzh.h"
#include "compress/lzh_model.h"
#include "compress_test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bv3::compress {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testdata::bytesOf;

// Reads a code stream back symbol by symbol, to see what the encoder chose.
class SymbolParser {
public:
    explicit SymbolParser(const Bytes& code) : code_(code), reader_(source_) { model_.Reset(); }

    int Symbol() { return model_.DecodeSymbol(reader_); }

    // A match position (distance - 1), read the way the decoder reads it.
    int Position() {
        unsigned b = reader_.ReadByte();
        int length = 3;
        int upper = 0;
        // Rebuild the canonical code on the fly: count codes of each length up to b.
        const int lastOfLength[] = {0, 3, 11, 23, 47, 63};
        unsigned code = 0;
        for (int u = 0; u < 64; ++u) {
            while (u > lastOfLength[length - 3]) {
                ++length;
                code <<= 1;
            }
            if ((b >> (8 - length)) == code) {
                upper = u;
                break;
            }
            ++code;
        }
        for (int i = 0; i < length - 2; ++i) {
            b = (b << 1) + reader_.ReadBit();
        }
        return upper * 64 + static_cast<int>(b & 63);
    }

private:
    const Bytes& code_;
    std::size_t next_ = 0;
    std::function<std::uint16_t(std::span<std::uint8_t>)> sourceFunction_ = [this](std::span<std::uint8_t> buffer) {
        if (next_ >= code_.size()) {
            return std::uint16_t{0};
        }
        buffer[0] = code_[next_++];
        return std::uint16_t{1};
    };
    TLzhReadProc source_{sourceFunction_};
    lzh_detail::BitReader reader_;
    lzh_detail::HuffmanModel model_;
};

struct CodeCase {
    const char* name;
    std::string input;
    Bytes code;
};

class LzhCodeBytes : public testing::TestWithParam<CodeCase> {};

TEST_P(LzhCodeBytes, EncodesToTheseExactBytesAndBack) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(lzhEncode(bytesOf(c.input)), c.code);
    EXPECT_EQ(lzhDecode(c.code, c.input.size()), bytesOf(c.input));
}

INSTANTIATE_TEST_SUITE_P(Vectors, LzhCodeBytes,
                         testing::Values(CodeCase{"abc", "abc", {0xF6, 0xFB, 0xBD, 0xE0}},
                                         CodeCase{"abc_three_times", "abcabcabc", {0xF6, 0xFB, 0xBD, 0xF1, 0xE0, 0x20}},
                                         // Empty: the literal at window position 4036, a zero
                                         // byte, is still coded (9 bits: symbol 0).
                                         CodeCase{"empty", "", {0xC6, 0x00}}),
                         [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST(LzhEncoder, EmptyInputDecodesToNothingWithoutReadingTheCode) {
    EXPECT_TRUE(lzhDecode(lzhEncode({}), 0).empty());
    EXPECT_TRUE(lzhDecode({}, 0).empty());
}

TEST(LzhEncoder, SixtyOneEqualBytesAreOneLiteralAndOneLongestMatch) {
    const Bytes code = lzhEncode(Bytes(61, 'Q'));
    SymbolParser parser(code);
    EXPECT_EQ(parser.Symbol(), 'Q');
    EXPECT_EQ(parser.Symbol(), 313);  // length 60
    EXPECT_EQ(parser.Position(), 0);  // distance 1
}

TEST(LzhEncoder, LeadingSpacesAreAMatchIntoThePrefilledWindow) {
    const std::string input = "    Aurora One";
    const Bytes code = lzhEncode(bytesOf(input));
    SymbolParser parser(code);
    EXPECT_EQ(parser.Symbol(), 4 + 253);  // four spaces as one match
    EXPECT_EQ(lzhDecode(code, input.size()), bytesOf(input));
}

TEST(LzhEncoder, TheNearestOfEquallyLongMatchesIsCoded) {
    // The third "abc" meets both earlier ones on its way down the tree ("abcX" sorts below
    // "abcY", and "abc" followed by the zero bytes below both): distance 4 wins over 8.
    const Bytes code = lzhEncode(bytesOf("abcYabcXabc"));
    SymbolParser parser(code);
    for (const char literal : std::string("abcY")) {
        EXPECT_EQ(parser.Symbol(), literal);
    }
    EXPECT_EQ(parser.Symbol(), 3 + 253);
    EXPECT_EQ(parser.Position(), 3);
    EXPECT_EQ(parser.Symbol(), 'X');
    EXPECT_EQ(parser.Symbol(), 3 + 253);
    EXPECT_EQ(parser.Position(), 3);
}

Bytes withLeadingSpaces() {
    Bytes input(70, ' ');
    const Bytes text = testdata::channelText(5000);
    input.insert(input.end(), text.begin(), text.end());
    return input;
}

Bytes runsAndNoise() {
    Bytes input(100000, 0);
    const Bytes noise = testdata::randomBytes(20000, 11);
    input.insert(input.end(), noise.begin(), noise.end());
    input.insert(input.end(), 70000, 0xFF);
    return input;
}

// Byte values whose positions in the window straddle the ring's end (positions near 4095 and
// the repeated bytes at 4096 onwards) are compared as one string.
Bytes periodAcrossTheRing() {
    Bytes input;
    for (int i = 0; i < 30000; ++i) {
        input.push_back(
            static_cast<std::uint8_t>("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX"[i % 61]));
    }
    return input;
}

struct RoundTripCase {
    const char* name;
    Bytes input;
    std::uint64_t codeDigest;  // FNV-1a of the code
};

class LzhRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LzhRoundTrip, RestoresEveryByte) {
    const Bytes& input = GetParam().input;
    const Bytes code = lzhEncode(input);
    EXPECT_EQ(lzhDecode(code, input.size()), input);
}

std::uint64_t fnv1a(const Bytes& bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return hash;
}

// The code stays byte for byte what it has always been. Which of the earlier strings a match
// points at depends on the exact shape of the search trees, and a search that finds other
// matches still restores every byte, so the round trip alone would not notice a change.
TEST_P(LzhRoundTrip, EncodesToTheSameCodeAsEver) {
    for (const unsigned processors : {1u, 2u}) {
        SCOPED_TRACE(processors);
        EXPECT_EQ(fnv1a(lzhEncode(GetParam().input, processors)), GetParam().codeDigest);
    }
}

// Random bytes are all literals, so 40000 of them take the root weight past 0x8000: encoder
// and decoder must rebuild the tree at the same symbol. The text and run inputs cross it with
// skewed weights, several times.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LzhRoundTrip,
    testing::Values(RoundTripCase{"one_byte", {0x42}, 0x0A481607B6B0C012},
                    RoundTripCase{"two_spaces", bytesOf("  "), 0xD06F181C5DAF8DC3},
                    RoundTripCase{"text", testdata::channelText(300000), 0xB9F95009040B7EB9},
                    RoundTripCase{"random_past_rebuild", testdata::randomBytes(100000, 2), 0xA243F3F02397EBAD},
                    RoundTripCase{"runs_and_noise", runsAndNoise(), 0xB5490921F7FFE19F},
                    RoundTripCase{"leading_spaces", withLeadingSpaces(), 0x7247D8244CB35163},
                    RoundTripCase{"period_across_ring", periodAcrossTheRing(), 0x4DC5D756BE3B7C30},
                    RoundTripCase{"zeros_then_text",
                                  [] {
                                      Bytes input(5000, 0);
                                      const Bytes text = testdata::channelText(9000, 4);
                                      input.insert(input.end(), text.begin(), text.end());
                                      return input;
                                  }(),
                                  0x6A3D157FB86A477E}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Text made of a few words picked by a linear congruential generator, so that the same bytes
// can be made anywhere (the digests below were taken from the engine before its search was
// split in rounds).
Bytes pickedWords(std::size_t count) {
    static const char* const words[] = {"channel", "service",  "TS",        "audio", "video", "1",   "0",
                                        "12",      "Provider", "[SERVICE]", "\r\n",  "Astra", "Hot", "Bird",
                                        "=",       "name",     "favourite", " ",     "pid",   "1234"};
    Bytes out;
    std::uint32_t x = 2026;
    while (out.size() < count) {
        x = (x * 1103515245u + 12345u) & 0x7FFFFFFFu;
        const std::string word = words[(x >> 16) % std::size(words)];
        out.insert(out.end(), word.begin(), word.end());
        if ((x & 3) != 0) {
            out.push_back(' ');
        }
    }
    out.resize(count);
    return out;
}

// The encoder reads its input in rounds of 16384 positions plus the 59 bytes the last of them
// looks ahead, and searches with two finders from 16384 bytes on. Inputs that end just before,
// at and after those lengths code as they always have, whether the source hands over runs of
// 4096 bytes or short uneven ones, and whether one finder or two search them.
TEST(LzhEncoder, AnInputEndingAtAnyRoundsEdgeCodesAsEver) {
    const struct {
        std::size_t length;
        std::uint64_t codeDigest;
    } cases[] = {{16383, 0x7CC60226BC6F3E59}, {16384, 0x73B052D2310393BA}, {16442, 0xAB9D08827FD7301F},
                 {16443, 0xCA8B6482904EB5F3}, {16444, 0x1F1156822FAE1694}, {32827, 0x5CD990BAD640B621},
                 {32828, 0x5873F75F2E2E5923}, {65595, 0x9C7949BE5AD73581}, {200000, 0xC341F1BA44C3559A}};
    for (const auto& c : cases) {
      for (const unsigned processors : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << c.length << " bytes, " << processors << " processors");
        const Bytes input = pickedWords(c.length);
        EXPECT_EQ(fnv1a(lzhEncode(input, processors)), c.codeDigest);

        std::size_t next = 0;
        std::size_t calls = 0;
        auto source = [&](std::span<std::uint8_t> buffer) -> std::uint16_t {
            const std::size_t run = std::min({buffer.size(), input.size() - next, 1 + (++calls * 37) % 97});
            std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(next), run, buffer.begin());
            next += run;
            return static_cast<std::uint16_t>(run);
        };
        Bytes code;
        auto sink = [&](std::span<const std::uint8_t> buffer) -> std::uint16_t {
            code.insert(code.end(), buffer.begin(), buffer.end());
            return static_cast<std::uint16_t>(buffer.size());
        };
        TLZH engine;
        engine.SetSearchProcessors(processors);
        EXPECT_EQ(engine.EncodeStream(source, sink), static_cast<std::int32_t>(c.length));
        EXPECT_EQ(fnv1a(code), c.codeDigest);
      }
    }
}

// A callback's exception ends the run while the second finder may still be searching a round:
// the exception passes on, nothing outlives the run's tables (the sanitized build would see a
// late write), and the same engine then codes the input whole.
TEST(LzhEncoder, ACallbackThatThrowsMidRunEndsItAndTheEngineCodesAgain) {
    const Bytes input = pickedWords(400000);
    for (const bool sourceThrows : {false, true}) {
        SCOPED_TRACE(sourceThrows ? "source" : "sink");
        std::size_t next = 0;
        bool failing = true;
        auto source = [&](std::span<std::uint8_t> buffer) -> std::uint16_t {
            if (failing && sourceThrows && next > 200000) {
                throw std::runtime_error("source failed");
            }
            const std::size_t run = std::min(buffer.size(), input.size() - next);
            std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(next), run, buffer.begin());
            next += run;
            return static_cast<std::uint16_t>(run);
        };
        Bytes code;
        auto sink = [&](std::span<const std::uint8_t> buffer) -> std::uint16_t {
            if (failing && !sourceThrows && code.size() > 30000) {
                throw std::runtime_error("sink failed");
            }
            code.insert(code.end(), buffer.begin(), buffer.end());
            return static_cast<std::uint16_t>(buffer.size());
        };
        TLZH engine;
        engine.SetSearchProcessors(2);
        EXPECT_THROW(engine.EncodeStream(source, sink), std::runtime_error);
        failing = false;
        next = 0;
        code.clear();
        engine.EncodeStream(source, sink);
        EXPECT_EQ(code, lzhEncode(input));
    }
}

#ifdef __linux__
// The threads of this process, as the kernel lists them.
std::size_t threadCount() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                                  std::filesystem::directory_iterator()));
}

// A second finder on a processor the process does not have only adds switching: the engine
// starts its thread only when told the process may use two processors, and ends it with the run.
TEST(LzhEncoder, TheSecondFinderRunsOnlyWhereTheCallerGivesItAProcessor) {
    const Bytes input = pickedWords(100000);
    for (const unsigned processors : {0u, 1u, 2u, 64u}) {
        SCOPED_TRACE(processors);
        std::size_t during = 0;
        std::size_t next = 0;
        auto source = [&](std::span<std::uint8_t> buffer) -> std::uint16_t {
            if (next > 50000) {
                during = std::max(during, threadCount());
            }
            const std::size_t run = std::min(buffer.size(), input.size() - next);
            std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(next), run, buffer.begin());
            next += run;
            return static_cast<std::uint16_t>(run);
        };
        auto sink = [](std::span<const std::uint8_t> buffer) { return static_cast<std::uint16_t>(buffer.size()); };
        TLZH engine;
        engine.SetSearchProcessors(processors);
        engine.EncodeStream(source, sink);
        // A joined thread leaves the kernel's list a moment after the join returns. (Counted
        // against the threads after the run: a sanitizer starts one of its own at the first
        // thread the process makes.)
        const std::size_t helpers = processors >= 2 ? 1 : 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (threadCount() + helpers > during && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(during, threadCount() + helpers);
    }
}
#endif

TEST(LzhDecoder, ATruncatedCodeReadsZeroBitsAndStillGivesTheCount) {
    const Bytes input = testdata::channelText(20000);
    Bytes code = lzhEncode(input);
    code.resize(code.size() / 2);
    const Bytes restored = lzhDecode(code, input.size());
    ASSERT_EQ(restored.size(), input.size());
    EXPECT_NE(restored, input);
}

TEST(LzhDecoder, AnyBitSequenceDecodesWithinBounds) {
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        const Bytes garbage = testdata::randomBytes(seed * 37, seed);
        EXPECT_EQ(lzhDecode(garbage, 5000).size(), 5000u);
    }
}

// What a decoding run shows its source and sink: a caller that counts the source's empty
// answers (the end of the code) detects a cut-short code by them, so they must come as often,
// and at the same point of the output, as with a reader that takes one byte per request.
struct SourceView {
    Bytes output;
    std::vector<std::size_t> outputAtEmptyAnswer;  // bytes the sink had when the source said 0
    std::vector<std::size_t> sinkRuns;             // the size of every run handed to the sink
    TLZH::DecodeEnd end;
};

SourceView decodeInRuns(const Bytes& code, std::int32_t count, std::size_t run) {
    SourceView view;
    std::size_t next = 0;
    auto source = [&](std::span<std::uint8_t> buffer) -> std::uint16_t {
        const std::size_t n = std::min({buffer.size(), run, code.size() - next});
        if (n == 0) {
            view.outputAtEmptyAnswer.push_back(view.output.size());
        }
        std::copy_n(code.begin() + static_cast<std::ptrdiff_t>(next), n, buffer.begin());
        next += n;
        return static_cast<std::uint16_t>(n);
    };
    auto sink = [&](std::span<const std::uint8_t> bytes) -> std::uint16_t {
        view.output.insert(view.output.end(), bytes.begin(), bytes.end());
        view.sinkRuns.push_back(bytes.size());
        return static_cast<std::uint16_t>(bytes.size());
    };
    TLZH engine;
    view.end = engine.DecodeStream(count, source, sink);
    return view;
}

TEST(LzhDecoder, TheSourceSeesTheSameRequestsPastTheEndWhateverRunsItDelivers) {
    const Bytes input = testdata::channelText(20000);
    const Bytes code = lzhEncode(input);
    const auto count = static_cast<std::int32_t>(input.size());
    const auto cut = [&](std::size_t missing) {
        return Bytes(code.begin(), code.end() - static_cast<std::ptrdiff_t>(missing));
    };
    struct Case {
        const char* name;
        Bytes code;
        std::int32_t count;
    };
    const Case cases[] = {
        {"whole code", code, count},
        {"last byte missing", cut(1), count},
        {"two bytes missing", cut(2), count},
        {"three bytes missing", cut(3), count},
        {"half missing", cut(code.size() / 2), count},
        {"no code at all", {}, 300},
        {"noise", testdata::randomBytes(700, 5), 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceView byByte = decodeInRuns(c.code, c.count, 1);
        // The original reader held 16 bits and asked for a byte whenever 8 or fewer were left;
        // the last bit it took was the end of a code, so it had asked for (used + 15) / 8 bytes.
        const std::int64_t asked = (byByte.end.bitsUsed + 15) / 8;
        const auto codeSize = static_cast<std::int64_t>(c.code.size());
        EXPECT_EQ(static_cast<std::int64_t>(byByte.outputAtEmptyAnswer.size()),
                  std::max<std::int64_t>(0, asked - codeSize));
        EXPECT_EQ(byByte.end.bytesDelivered, std::min(asked, codeSize));
        for (const std::size_t run : {std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
            SCOPED_TRACE(run);
            const SourceView inRuns = decodeInRuns(c.code, c.count, run);
            EXPECT_EQ(inRuns.output, byByte.output);
            EXPECT_EQ(inRuns.outputAtEmptyAnswer, byByte.outputAtEmptyAnswer);
            EXPECT_EQ(inRuns.end.bytesDelivered, byByte.end.bytesDelivered);
            EXPECT_EQ(inRuns.end.bitsUsed, byByte.end.bitsUsed);
            EXPECT_EQ(inRuns.end.restIsZero, byByte.end.restIsZero);
        }
    }
    // A whole code is read with at most two requests past its end, and ends inside its last
    // byte; half a code takes many more.
    const SourceView whole = decodeInRuns(code, count, 4096);
    EXPECT_EQ(whole.output, input);
    EXPECT_LE(whole.outputAtEmptyAnswer.size(), 2u);
    EXPECT_LE(whole.end.bitsUsed, whole.end.bytesDelivered * 8);
    EXPECT_GT(whole.end.bitsUsed, whole.end.bytesDelivered * 8 - 8);
    EXPECT_GT(decodeInRuns(cut(code.size() / 2), count, 4096).outputAtEmptyAnswer.size(), 2u);
    EXPECT_GT(decodeInRuns(cut(1), count, 4096).end.bitsUsed, static_cast<std::int64_t>(code.size() - 1) * 8);
}

// The decoder keeps its window and its output in one buffer, moving the window to the front
// as the buffer fills: the sink still gets every byte once, in order, in runs of 4096 bytes
// and the rest at the end, wherever the moves fall.
TEST(LzhDecoder, TheSinkGetsRunsOf4096BytesAndTheRestAtTheEnd) {
    Bytes longText = testdata::channelText(300000);
    const Bytes noise = testdata::randomBytes(70000, 3);
    longText.insert(longText.begin() + 100000, noise.begin(), noise.end());
    const Bytes cases[] = {longText, testdata::channelText(8192), testdata::channelText(4097), Bytes(200000, 'x')};
    for (const Bytes& input : cases) {
        SCOPED_TRACE(input.size());
        const SourceView view = decodeInRuns(lzhEncode(input), static_cast<std::int32_t>(input.size()), 4096);
        ASSERT_GE(view.output.size(), input.size());
        EXPECT_TRUE(std::equal(input.begin(), input.end(), view.output.begin()));
        ASSERT_FALSE(view.sinkRuns.empty());
        for (std::size_t i = 0; i + 1 < view.sinkRuns.size(); ++i) {
            ASSERT_EQ(view.sinkRuns[i], 4096u) << "run " << i;
        }
        EXPECT_GE(view.sinkRuns.back(), 1u);
        EXPECT_LE(view.sinkRuns.back(), 4096u);
    }
}

// A damaged length (a block descriptor, a container's size) must not make the decoder set
// aside gigabytes for a few bytes of code: no symbol restores more than 60 bytes from one bit.
TEST(LzhDecoder, ACountNoCodeOfItsSizeCanYieldIsRefusedBeforeAnyMemoryIsSetAside) {
    struct Case {
        const char* name;
        std::size_t codeSize;
        std::size_t count;
        bool refused;
    };
    const Case cases[] = {
        {"empty code, one symbol's worth", 0, 480, false}, {"empty code, one byte more", 0, 481, true},
        {"ten bytes, at the bound", 10, 11 * 480, false},  {"ten bytes, past the bound", 10, 11 * 480 + 1, true},
        {"the largest count", 100, 0x7FFFFFFF, true},      {"beyond 32 bits", 100, std::size_t{0xFFFFFFFF}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes code = testdata::randomBytes(c.codeSize, 7);
        if (c.refused) {
            EXPECT_THROW(lzhDecode(code, c.count), std::length_error);
        } else {
            EXPECT_EQ(lzhDecode(code, c.count).size(), c.count);
        }
    }
    // What the encoder writes is always far inside the bound.
    const Bytes spaces(200000, ' ');
    EXPECT_EQ(lzhDecode(lzhEncode(spaces), spaces.size()), spaces);
}

// The encoder and the decoder each run the model; drive it straight with a symbol sequence
// whose weights grow like Fibonacci numbers, which pushes the rarest symbols deeper than 16
// levels long before the root weight reaches 0x8000.
std::vector<int> deepeningSymbols() {
    constexpr int chain = 9;
    constexpr long rest = lzh_detail::HuffmanModel::symbolCount - chain;
    std::vector<long> counts = {rest + 1, rest + 2};
    std::vector<long> inner = {rest + counts[0]};
    for (int i = 2; i < chain; ++i) {
        counts.push_back(inner[static_cast<std::size_t>(i - 2)] + 1);
        inner.push_back(inner[static_cast<std::size_t>(i - 2)] + counts[static_cast<std::size_t>(i - 1)]);
    }
    std::vector<int> symbols;
    for (int s = 0; s < chain; ++s) {
        symbols.insert(symbols.end(), static_cast<std::size_t>(counts[static_cast<std::size_t>(s)] - 1), s);
    }
    // Then every other symbol once, the deep ones first (one more count for a chain symbol
    // would lift them), and on through the 0x8000 rebuild, to show both sides stay in step.
    for (int s = lzh_detail::HuffmanModel::symbolCount - 1; s >= 0; --s) {
        symbols.push_back(s);
    }
    for (int i = 0; i < 10000; ++i) {
        symbols.push_back(i % 3 == 0 ? 300 : 5);
    }
    return symbols;
}

TEST(LzhModel, CodesLongerThanSixteenBitsAreSentWhole) {
    const std::vector<int> symbols = deepeningSymbols();
    Bytes code;
    auto sinkFunction = [&](std::span<const std::uint8_t> bytes) {
        code.insert(code.end(), bytes.begin(), bytes.end());
        return static_cast<std::uint16_t>(bytes.size());
    };
    lzh_detail::BitWriter writer{TLzhWriteProc(sinkFunction)};
    lzh_detail::HuffmanModel encoder;
    encoder.Reset();
    int longest = 0;
    bool rebuilt = false;
    for (const int symbol : symbols) {
        longest = std::max(longest, encoder.CodeLength(symbol));
        rebuilt = rebuilt || encoder.RootWeight() == lzh_detail::HuffmanModel::weightLimit;
        encoder.EncodeSymbol(symbol, writer);
    }
    writer.FlushBits();
    EXPECT_GT(longest, 16);
    EXPECT_TRUE(rebuilt);

    SymbolParser parser(code);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        ASSERT_EQ(parser.Symbol(), symbols[i]) << "symbol " << i;
    }
}

}  // namespace
}  // namespace bv3::compress
