#pragma once
// The encoder's search, split by first byte. A string is only ever compared with strings that
// start with the same byte (each first byte has a tree of its own), so the 256 trees never
// meet. Two finders, each with a window of its own and a search tree that holds only its share
// of the trees, step through the same positions side by side and find exactly the matches one
// finder holding every tree would: each tree sees the same insertions and deletions in the
// same order. The trees' shapes decide which of several equally long matches is coded, so this
// is how the search can use a second processor without changing a bit of the code.

#include "compress/lzh_tree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bv3::compress::lzh_detail {

// The trees a finder holds, by first byte.
using TreeShare = std::array<bool, 256>;

class MatchFinder {
public:
    // Starts a run over an input whose first bytes (at most a lookahead's worth) are first: the
    // window's spaces, those bytes after them, and the strings of the last 60 spaces, which the
    // format puts in the dictionary before the first position. Returns the match for position
    // 0 when this finder holds its tree.
    bool Start(const TreeShare& share, std::span<const std::uint8_t> first, Match& atZero) {
        share_ = share;
        tree_.Reset();
        std::fill_n(tree_.window.begin(), spacePrefill, std::uint8_t{0x20});
        std::fill(tree_.window.begin() + spacePrefill, tree_.window.end(), std::uint8_t{0});
        std::copy(first.begin(), first.end(), tree_.window.begin() + spacePrefill);
        s_ = 0;
        r_ = spacePrefill;
        if (share_[0x20]) {
            for (int i = 1; i <= lookahead; ++i) {
                tree_.InsertString(r_ - i);
            }
        }
        if (!share_[tree_.window[static_cast<std::size_t>(r_)]]) {
            return false;
        }
        atZero = tree_.InsertString(r_);
        return true;
    }

    // The window's steps for positions from to to - 1: at step t the oldest string leaves,
    // input byte t + 59 (while the input holds one) takes its place, and the string at t goes
    // in when this finder holds its tree, its match into found[t - base]. bytes[k] is input byte
    // base + k; end is the input's length, or larger while it is not known.
    void Run(std::int64_t from, std::int64_t to, const std::uint8_t* bytes, std::int64_t base, std::int64_t end,
             Match* found) noexcept {
        for (std::int64_t t = from; t < to; ++t) {
            tree_.DeleteString(s_);
            const std::int64_t incoming = t + lookahead - 1;
            if (incoming < end) {
                tree_.Put(s_, bytes[incoming - base]);
            }
            s_ = (s_ + 1) & (windowSize - 1);
            r_ = (r_ + 1) & (windowSize - 1);
            if (share_[tree_.window[static_cast<std::size_t>(r_)]]) {
                found[t - base] = tree_.InsertString(r_);
            }
        }
    }

private:
    SearchTree tree_;
    TreeShare share_{};
    int s_ = 0;  // the oldest position, the next to leave
    int r_ = 0;  // the latest position searched
};

}  // namespace bv3::compress::lzh_detail
