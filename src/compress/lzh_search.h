#pragma once
// The encoder's search over a run of positions, by one finder or by two side by side: the
// trees shared between them by first byte, the second finder on a thread of its own for the
// length of an encoding run, so that the system can give it a processor of its own. Only the
// encoding thread ever calls the caller's source and sink.

#include "compress/lzh_finder.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

namespace bv3::compress::lzh_detail {

// The positions a round searches and where their bytes and matches are (MatchFinder::Run).
struct SearchRound {
    std::int64_t from = 0;
    std::int64_t to = 0;
    const std::uint8_t* bytes = nullptr;
    std::int64_t base = 0;
    std::int64_t end = 0;
    Match* found = nullptr;

    void RunOn(MatchFinder& finder) const { finder.Run(from, to, bytes, base, end, found); }
};

class SplitSearch {
public:
    SplitSearch() = default;
    ~SplitSearch();
    SplitSearch(const SplitSearch&) = delete;
    SplitSearch& operator=(const SplitSearch&) = delete;

    // Starts a run. sample (the input's first bytes) shares the trees out by how many positions
    // each finder will search (this thread's the fewer: it also codes); with split false (the
    // caller has one processor, or a short input) one finder holds them all.
    // Returns the match for position 0.
    Match Start(std::span<const std::uint8_t> first, std::span<const std::uint8_t> sample, bool split);

    // Searches the round's positions with every finder, each into found[its index] (its own
    // table, so that the two never write to one cache line); returns once this thread's finder
    // is done. Finish waits for the other's.
    void Begin(SearchRound round, const std::array<Match*, 2>& found);
    void Finish();

    // Which finder's table holds the match at a position whose string starts with byte.
    std::size_t HolderOf(std::uint8_t byte) const { return holder_[byte]; }

private:
    void Serve();
    void StopHelper() noexcept;

    struct alignas(64) AlignedFinder {
        MatchFinder finder;
    };
    std::array<AlignedFinder, 2> finders_;
    std::array<std::uint8_t, 256> holder_{};
    int count_ = 1;

    // The second finder's thread, and the round handed to it.
    std::thread helper_;
    std::mutex mutex_;
    std::condition_variable changed_;
    SearchRound round_;
    bool roundWaiting_ = false;
    bool stopping_ = false;
};

}  // namespace bv3::compress::lzh_detail
