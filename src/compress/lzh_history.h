#pragma once
// The decoder's output and its window in one straight buffer: the bytes written are the
// history a match copies from, and the same bytes go to the sink from there. A byte is stored
// once instead of into a ring and a separate output run, and a match copies without wrapping,
// eight bytes at a time where it does not overlap itself within eight bytes.

#include "compress/lzh.h"
#include "compress/lzh_tree.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace bv3::compress::lzh_detail {

class DecodedBytes {
public:
    // The sink gets runs of exactly this many bytes, and the rest at the end, as before.
    static constexpr std::size_t runSize = 4096;
    static constexpr std::size_t capacity = 65536;
    // Room behind the last byte for one match (60) and the overshoot of its last word (7).
    static constexpr std::size_t slack = 128;
    using Storage = std::array<std::uint8_t, capacity>;

    // The window starts as the ring did with its writing position at spacePrefill: its oldest
    // lookahead bytes zero, the rest spaces.
    DecodedBytes(Storage& bytes, TLzhWriteProc sink) : bytes_(bytes), sink_(sink) {
        std::fill_n(bytes_.begin(), lookahead, std::uint8_t{0});
        std::fill(bytes_.begin() + lookahead, bytes_.begin() + windowSize, std::uint8_t{0x20});
        write_ = windowSize;
        flushed_ = windowSize;
        Plan();
    }

    void Literal(std::uint8_t byte) { bytes_[write_++] = byte; }

    // Copies length (3 to 60) bytes from distance (1 to 4096) back, the way a byte-by-byte
    // copy does when it overlaps itself.
    void Match(std::size_t distance, std::size_t length) {
        std::uint8_t* const to = bytes_.data() + write_;
        const std::uint8_t* const from = to - distance;
        if (distance >= 8) {
            // Every word read lies wholly before the bytes still to be written; the last word
            // may write up to 7 bytes past the match, which the next bytes then replace.
            for (std::size_t k = 0; k < length; k += 8) {
                std::memcpy(to + k, from + k, 8);
            }
        } else {
            for (std::size_t k = 0; k < length; ++k) {
                to[k] = from[k];
            }
        }
        write_ += length;
    }

    // After each symbol: hands the sink a full run once a byte beyond it is held (as the run
    // buffer did when its next byte arrived), and moves the window to the front when the end
    // of the buffer is near.
    void Settle() {
        if (write_ < check_) {
            return;
        }
        if (write_ - flushed_ > runSize) {
            sink_(std::span<const std::uint8_t>(bytes_.data() + flushed_, runSize));
            flushed_ += runSize;
        }
        if (write_ > capacity - slack) {
            const std::size_t keep = std::min(flushed_, write_ - windowSize);
            std::memmove(bytes_.data(), bytes_.data() + keep, write_ - keep);
            write_ -= keep;
            flushed_ -= keep;
        }
        Plan();
    }

    // Hands the sink every byte it has not had (at most one run).
    void Flush() {
        if (write_ > flushed_) {
            sink_(std::span<const std::uint8_t>(bytes_.data() + flushed_, write_ - flushed_));
            flushed_ = write_;
        }
    }

private:
    // The next write position at which Settle has work.
    void Plan() { check_ = std::min(flushed_ + runSize + 1, capacity - slack + 1); }

    Storage& bytes_;
    TLzhWriteProc sink_;
    std::size_t write_ = 0;    // the next byte's position
    std::size_t flushed_ = 0;  // the first byte the sink has not had
    std::size_t check_ = 0;
};

}  // namespace bv3::compress::lzh_detail
