#include "compress/lzh.h"

#include "compress/compress_error.h"
#include "compress/lzh_bits.h"
#include "compress/lzh_history.h"
#include "compress/lzh_model.h"
#include "compress/lzh_search.h"
#include "compress/lzh_tree.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

namespace bv3::compress {

namespace lzh_detail {

// The positions searched between two rounds of coding: each round hands the second finder a
// run of its own, so a run must be long enough that starting it costs little beside the search.
constexpr std::int64_t searchRun = 16 * 1024;
// Below this an input is searched by one finder: a second would cost more to start than it saves.
constexpr std::int64_t splitFrom = 16 * 1024;

// One round's input and matches. bytes[k] is input byte base + k of the round; found[f][k] is
// the match at position base + k when finder f holds its tree.
struct RoundBuffers {
    std::array<std::uint8_t, searchRun + lookahead - 1> bytes{};
    std::array<std::array<Match, searchRun + lookahead>, 2> found{};
};

// The encoder's rounds (the one being searched and the one being coded) and its search.
struct EncoderTables {
    std::array<RoundBuffers, 2> rounds;
    // Last, so that it goes first: its thread may still be searching a round in the buffers
    // above when a callback's exception ends the run.
    SplitSearch search;
};

// The tables of one run: the Huffman model, and the decoder's window or the encoder's tables
// (a megabyte, which a decoding run, often of a few bytes, does not clear).
struct Tables {
    HuffmanModel model;
    DecodedBytes::Storage decoded;  // the decoder's window and output
    std::unique_ptr<EncoderTables> encoder;
};

namespace {

constexpr const char* noTablesText = "LZH : Cannot get memory for dictionary tables";
constexpr int minMatch = 3;                       // a longest match of 2 or less goes as a literal
constexpr int lengthSymbolBase = 256 - minMatch;  // symbol = length + 253

// The fixed prefix code of a match position's upper 6 bits: canonical, taken in order of the
// value, each code one more than the previous, shifted left when the length grows.
struct PositionCode {
    std::array<std::uint8_t, 64> length{};
    std::array<std::uint8_t, 64> code{};  // left-aligned in a byte
    std::array<std::uint8_t, 256> decodeValue{};
    std::array<std::uint8_t, 256> decodeLength{};
};

constexpr PositionCode makePositionCode() {
    PositionCode table;
    constexpr std::array<int, 6> lastValueOfLength{0, 3, 11, 23, 47, 63};  // lengths 3 to 8
    unsigned code = 0;
    int length = 3;
    for (int u = 0; u < 64; ++u) {
        while (u > lastValueOfLength[static_cast<std::size_t>(length - 3)]) {
            ++length;
            code <<= 1;
        }
        table.length[static_cast<std::size_t>(u)] = static_cast<std::uint8_t>(length);
        const unsigned aligned = code << (8 - length);
        table.code[static_cast<std::size_t>(u)] = static_cast<std::uint8_t>(aligned);
        for (unsigned b = aligned; b < aligned + (1u << (8 - length)); ++b) {
            table.decodeValue[b] = static_cast<std::uint8_t>(u);
            table.decodeLength[b] = static_cast<std::uint8_t>(length);
        }
        ++code;
    }
    return table;
}

constexpr PositionCode positionCode = makePositionCode();
static_assert(positionCode.code[1] == 0x20 && positionCode.code[4] == 0x50 && positionCode.code[12] == 0x90);
static_assert(positionCode.code[24] == 0xC0 && positionCode.code[48] == 0xF0 && positionCode.code[63] == 0xFF);

void EncodeDistance(int position, BitWriter& out) {
    const auto upper = static_cast<std::size_t>(position >> 6);
    out.WriteBits(positionCode.length[upper], static_cast<std::uint16_t>(positionCode.code[upper] << 8));
    out.WriteBits(6, static_cast<std::uint16_t>((position & 63) << 10));
}

int DecodeDistance(BitReader& in) {
    // At most 14 bits: taken straight from the register when the source cannot be due before
    // the last of them.
    if (in.TopUp() >= 14) {
        const std::uint64_t bits = in.Peek();
        const auto b = static_cast<std::size_t>(bits >> 56);
        const int length = positionCode.decodeLength[b];
        const auto low = static_cast<int>((bits >> (64 - 6 - length)) & 63);
        in.Skip(static_cast<unsigned>(length + 6));
        return positionCode.decodeValue[b] * 64 + low;
    }
    unsigned b = in.ReadByte();
    const int upper = positionCode.decodeValue[b];
    const int length = positionCode.decodeLength[b];
    for (int i = 0; i < length - 2; ++i) {
        b = (b << 1) + in.ReadBit();
    }
    return upper * 64 + static_cast<int>(b & 63);
}

// Reads from source into bytes until they are full or the source ends (it delivers nothing),
// in runs of up to 4096 bytes; returns how many it read.
std::size_t Fill(TLzhReadProc& source, std::span<std::uint8_t> bytes, bool& ended) {
    std::size_t got = 0;
    while (got < bytes.size() && !ended) {
        const auto run = bytes.subspan(got, std::min<std::size_t>(bytes.size() - got, 4096));
        const std::size_t count = std::min<std::size_t>(source(run), run.size());
        ended = count == 0;
        got += count;
    }
    return got;
}

}  // namespace
}  // namespace lzh_detail

using namespace lzh_detail;

TLZH::TLZH() = default;
TLZH::~TLZH() = default;

void TLZH::AllocTables() {
    bytesRead_ = 0;
    bytesWritten_ = 0;
    try {
        tables_ = std::make_unique<Tables>();
    } catch (const std::bad_alloc&) {
        throw ElzhException(noTablesText);
    }
}

void TLZH::FreeTables() noexcept {
    tables_.reset();
}

namespace {
// Frees the tables at the end of a run, also when a callback throws.
struct TablesGuard {
    std::unique_ptr<Tables>& tables;
    ~TablesGuard() { tables.reset(); }
};
}  // namespace

namespace {

// An encoding run in rounds: while the finders search one round's positions, the encoding
// thread codes the symbols of the round before (its own finder's share of the search is the
// smaller by that much).
class EncodingRun {
public:
    EncodingRun(Tables& tables, TLzhReadProc& source, BitWriter& out, unsigned processors)
        : model_(tables.model), tables_(*tables.encoder), source_(source), out_(out), processors_(processors) {}

    // Codes the whole input; returns its length.
    std::int64_t Run() {
        RoundBuffers* buffers = &tables_.rounds[0];
        held_ = static_cast<std::int64_t>(Fill(source_, buffers->bytes, ended_));
        StartSearch(*buffers);
        std::int64_t searched = 1;  // position 0 goes in with the dictionary's start
        std::optional<Round> searchedBefore;
        while (true) {
            const std::int64_t length = ended_ ? base_ + held_ : INT64_MAX;
            // The format codes one symbol even for an empty input (a literal of the window's zero).
            const std::int64_t next = ended_ ? std::max<std::int64_t>(length, 1) : base_ + searchRun;
            const Round round{buffers, base_, length, next};
            tables_.search.Begin(SearchRound{searched, next, buffers->bytes.data(), base_, length},
                                 {buffers->found[0].data(), buffers->found[1].data()});
            if (searchedBefore) {
                Code(*searchedBefore);
            }
            tables_.search.Finish();
            searched = next;
            if (ended_) {
                Code(round);
                return length;
            }
            searchedBefore = round;
            buffers = &MoveOn(*buffers, next);
        }
    }

private:
    struct Round {
        RoundBuffers* buffers;
        std::int64_t base;
        std::int64_t length;  // the input's, or INT64_MAX while it is not known
        std::int64_t next;    // the first position the round did not search
    };

    // The other round's buffers, holding the input from next on: the last lookahead - 1 bytes
    // of this round (the bytes the next round's first steps bring into the window, and those of
    // a symbol that ran past next) and what the source gives after them.
    RoundBuffers& MoveOn(const RoundBuffers& from, std::int64_t next) {
        RoundBuffers& to = tables_.rounds[&from == &tables_.rounds[0] ? 1 : 0];
        const auto done = static_cast<std::ptrdiff_t>(next - base_);
        std::copy(from.bytes.begin() + done, from.bytes.begin() + held_, to.bytes.begin());
        held_ -= done;
        const auto room = std::span<std::uint8_t>(to.bytes).subspan(static_cast<std::size_t>(held_));
        held_ += static_cast<std::int64_t>(Fill(source_, room, ended_));
        base_ = next;
        return to;
    }

    void StartSearch(RoundBuffers& buffers) {
        const std::span<const std::uint8_t> sample(buffers.bytes.data(), static_cast<std::size_t>(held_));
        const auto first = sample.first(static_cast<std::size_t>(std::min<std::int64_t>(held_, lookahead)));
        const bool split = processors_ > 1 && (!ended_ || held_ >= splitFrom);
        const Match atZero = tables_.search.Start(first, sample, split);
        buffers.found[tables_.search.HolderOf(held_ > 0 ? buffers.bytes[0] : 0)][0] = atZero;
    }

    // Codes every symbol that starts in the round's positions.
    void Code(const Round& round) {
        HuffmanModel& model = model_;
        while (at_ < round.next) {
            const int lookaheadLeft = static_cast<int>(std::min<std::int64_t>(lookahead, round.length - at_));
            const auto k = static_cast<std::size_t>(at_ - round.base);
            const std::uint8_t byte =
                at_ < round.length ? round.buffers->bytes[k] : 0;  // an empty input's window holds zeros
            const Match match = round.buffers->found[tables_.search.HolderOf(byte)][k];
            int matched = std::min(match.Length(), lookaheadLeft);
            if (matched < minMatch) {
                matched = 1;
                model.EncodeSymbol(byte, out_);
            } else {
                model.EncodeSymbol(matched + lengthSymbolBase, out_);
                EncodeDistance(match.Position(), out_);
            }
            at_ += matched;
        }
    }

    HuffmanModel& model_;
    EncoderTables& tables_;
    TLzhReadProc& source_;
    BitWriter& out_;
    unsigned processors_;
    bool ended_ = false;
    std::int64_t base_ = 0;  // the input position of the current round's first byte
    std::int64_t held_ = 0;  // the bytes its buffers hold
    std::int64_t at_ = 0;    // the next symbol's position
};

}  // namespace

std::int32_t TLZH::EncodeStream(TLzhReadProc source, TLzhWriteProc sink, std::int32_t* bytesRead) {
    AllocTables();
    TablesGuard guard{tables_};
    try {
        tables_->encoder = std::make_unique<EncoderTables>();
    } catch (const std::bad_alloc&) {
        throw ElzhException(noTablesText);
    }
    BitWriter out(sink);
    tables_->model.Reset();
    EncodingRun run(*tables_, source, out, searchProcessors_);
    bytesRead_ = static_cast<std::int32_t>(run.Run());
    out.FlushBits();
    bytesWritten_ = out.bytesWritten;
    if (bytesRead != nullptr) {
        *bytesRead = bytesRead_;
    }
    return bytesRead_;
}

TLZH::DecodeEnd TLZH::DecodeStream(std::int32_t count, TLzhReadProc source, TLzhWriteProc sink) {
    AllocTables();
    TablesGuard guard{tables_};
    HuffmanModel& model = tables_->model;
    BitReader in(source);
    DecodedBytes out(tables_->decoded, sink);
    model.Reset();
    std::int64_t produced = 0;
    while (produced < count) {
        const int c = model.DecodeSymbol(in);
        if (c < 256) {
            out.Literal(static_cast<std::uint8_t>(c));
            ++produced;
        } else {
            const auto distance = static_cast<std::size_t>(DecodeDistance(in)) + 1;
            const int length = c - lengthSymbolBase;
            out.Match(distance, static_cast<std::size_t>(length));
            produced += length;
        }
        out.Settle();
    }
    out.Flush();
    return DecodeEnd{in.BytesDelivered(), in.BitsUsed(), in.BufferedBitsAreZero()};
}

std::vector<std::uint8_t> lzhEncode(std::span<const std::uint8_t> input, unsigned processors) {
    std::vector<std::uint8_t> code;
    code.reserve(input.size() / 2 + 16);
    std::size_t next = 0;
    auto source = [&](std::span<std::uint8_t> buffer) -> std::uint16_t {
        const std::size_t count = std::min({buffer.size(), input.size() - next, std::size_t{0xFFFF}});
        std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(next), count, buffer.begin());
        next += count;
        return static_cast<std::uint16_t>(count);
    };
    auto sink = [&](std::span<const std::uint8_t> buffer) -> std::uint16_t {
        code.insert(code.end(), buffer.begin(), buffer.end());
        return static_cast<std::uint16_t>(buffer.size());
    };
    TLZH engine;
    engine.SetSearchProcessors(processors);
    engine.EncodeStream(source, sink);
    return code;
}

std::vector<std::uint8_t> lzhDecode(std::span<const std::uint8_t> code, std::size_t count) {
    // The engine counts in 32 bits, as the container's size field does.
    if (count > 0x7FFFFFFF) {
        throw std::length_error("LZH : cannot decode more than 2147483647 bytes");
    }
    // Every code symbol takes at least one bit and restores at most a lookahead's worth of
    // bytes, so no code yields more than that per bit (with one byte's worth of slack for the
    // bits an encoder's last byte leaves over). A larger count is a damaged length, refused
    // before any memory is set aside for it.
    const std::size_t possible = (code.size() + 1) * 8 * static_cast<std::size_t>(lzh_detail::lookahead);
    if (count > possible) {
        throw std::length_error("LZH : " + std::to_string(count) + " bytes cannot come from " +
                                std::to_string(code.size()) + " bytes of code");
    }
    std::vector<std::uint8_t> output;
    output.reserve(count);
    std::size_t next = 0;
    auto source = [&](std::span<std::uint8_t> buffer) -> std::uint16_t {
        const std::size_t count = std::min({buffer.size(), code.size() - next, std::size_t{0xFFFF}});
        std::copy_n(code.begin() + static_cast<std::ptrdiff_t>(next), count, buffer.begin());
        next += count;
        return static_cast<std::uint16_t>(count);
    };
    // The last match may run past count; only the bytes asked for are kept.
    auto sink = [&](std::span<const std::uint8_t> buffer) -> std::uint16_t {
        for (const std::uint8_t byte : buffer) {
            if (output.size() < count) {
                output.push_back(byte);
            }
        }
        return static_cast<std::uint16_t>(buffer.size());
    };
    TLZH engine;
    engine.DecodeStream(static_cast<std::int32_t>(count), source, sink);
    return output;
}

}  // namespace bv3::compress
