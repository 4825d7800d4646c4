#include "compress/lzh_search.h"

#include <algorithm>
#include <numeric>
#include <system_error>
#include <thread>

namespace bv3::compress::lzh_detail {

namespace {

// This thread's part of the positions. It also codes the round searched before (about an
// eighth of a round's work), and a position costs more in the deeper trees of the frequent
// bytes, which the greedy share-out hands out first; on text the two threads finish a round
// together at about this part (measured with a timer around each finder's run).
constexpr double firstShare = 0.38;

// The first bytes by how often they occur in sample, each given in turn to the share furthest
// below its part of the positions.
std::array<TreeShare, 2> ShareOut(std::span<const std::uint8_t> sample) {
    std::array<std::int64_t, 256> count{};
    for (const std::uint8_t byte : sample) {
        ++count[byte];
    }
    std::array<int, 256> byFrequency{};
    std::iota(byFrequency.begin(), byFrequency.end(), 0);
    std::stable_sort(byFrequency.begin(), byFrequency.end(), [&](int a, int b) { return count[a] > count[b]; });
    std::array<TreeShare, 2> shares{};
    std::array<double, 2> load{};
    const std::array<double, 2> part{firstShare, 1.0 - firstShare};
    for (const int byte : byFrequency) {
        const std::size_t behind = load[0] / part[0] <= load[1] / part[1] ? 0 : 1;
        shares[behind][static_cast<std::size_t>(byte)] = true;
        load[behind] += static_cast<double>(count[static_cast<std::size_t>(byte)]);
    }
    return shares;
}

}  // namespace

SplitSearch::~SplitSearch() {
    StopHelper();
}

Match SplitSearch::Start(std::span<const std::uint8_t> first, std::span<const std::uint8_t> sample, bool split) {
    StopHelper();
    std::array<TreeShare, 2> shares{};
    count_ = 1;
    if (split) {
        try {
            stopping_ = false;
            roundWaiting_ = false;
            helper_ = std::thread(&SplitSearch::Serve, this);
            count_ = 2;
        } catch (const std::system_error&) {
            // No thread to be had: one finder searches alone, as on a single processor.
        }
    }
    if (count_ == 2) {
        shares = ShareOut(sample);
    } else {
        shares[0].fill(true);
    }
    for (std::size_t byte = 0; byte < holder_.size(); ++byte) {
        holder_[byte] = shares[1][byte] ? 1 : 0;
    }
    Match atZero;
    for (int i = 0; i < count_; ++i) {
        finders_[static_cast<std::size_t>(i)].finder.Start(shares[static_cast<std::size_t>(i)], first, atZero);
    }
    return atZero;
}

void SplitSearch::Begin(SearchRound round, const std::array<Match*, 2>& found) {
    round.found = found[0];
    if (count_ == 2) {
        SearchRound second = round;
        second.found = found[1];
        {
            const std::lock_guard lock(mutex_);
            round_ = second;
            roundWaiting_ = true;
        }
        changed_.notify_all();
    }
    round.RunOn(finders_[0].finder);
}

void SplitSearch::Finish() {
    if (count_ == 1) {
        return;
    }
    // The lock taken to see the round done also makes the second finder's matches visible.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !roundWaiting_; });
}

void SplitSearch::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return roundWaiting_ || stopping_; });
        if (stopping_) {
            return;
        }
        const SearchRound round = round_;
        lock.unlock();
        round.RunOn(finders_[1].finder);
        lock.lock();
        roundWaiting_ = false;
        changed_.notify_all();
    }
}

void SplitSearch::StopHelper() noexcept {
    if (!helper_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    helper_.join();
}

}  // namespace bv3::compress::lzh_detail
