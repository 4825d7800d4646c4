#pragma once
// The encoder's dictionary: every window position is a node of one of 256 binary search
// trees (one per first byte), ordered by the 60-byte string starting there. Inserting a
// position finds the longest earlier match on the way down.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace bv3::compress::lzh_detail {

inline constexpr int windowSize = 4096;
inline constexpr int lookahead = 60;
inline constexpr int nil = windowSize;            // the empty child
inline constexpr int firstRoot = windowSize + 1;  // roots 4097-4352
inline constexpr int windowPadding = 8;
inline constexpr int spacePrefill = windowSize - lookahead;  // window[0 .. 4035] starts as spaces

// A longest match as one number: its length above its inverted distance, so that the largest
// is the longest and, among equally long ones, the nearest.
struct Match {
    std::uint32_t packed = 0;

    int Length() const { return static_cast<int>(packed >> 12); }
    // The distance - 1, as the code carries it.
    int Position() const { return static_cast<int>(windowSize - 1 - (packed & (windowSize - 1))); }
};

class SearchTree {
public:
    // Empties all 256 trees; a position whose parent is nil is not in the dictionary.
    void Reset() {
        for (int i = firstRoot; i < firstRoot + 256; ++i) {
            Right(i) = nil;
        }
        for (int i = 0; i <= windowSize; ++i) {
            parent_[i] = nil;
        }
    }

    // Inserts the string at position r and returns the longest earlier match for it (the
    // nearest among equally long ones) as a Match. A longest match shorter than 3 may come
    // back as 1 or 2: the encoder codes a literal for anything below 3 alike.
    Match InsertString(int r) {
        const std::uint8_t* key = &window[static_cast<std::size_t>(r)];
        unsigned p = static_cast<unsigned>(firstRoot + key[0]);
        Left(r) = Right(r) = nil;
        const std::uint64_t keyFirst = LoadBigEndian(key + 1);
        unsigned best = 0;  // the best match so far, packed as a Match
        unsigned side = 1;  // the right child: a tree's root has only that one
        unsigned next = Right(static_cast<int>(p));
        // The next node's bytes 1-8 and children, fetched a node ahead.
        std::uint64_t word = LoadBigEndian(&window[next + 1]);
        unsigned left = children_[2 * next];
        unsigned right = children_[2 * next + 1];
        while (next != nil) {
            p = next;
            // Bytes 1-8 and the children of both children are fetched before the comparison
            // picks one of them, so that the next comparison waits on this one and not on a
            // load. A nil child reads the empty node's unused entries and the window's repeated
            // bytes, both inside their tables, and is never compared.
            const std::uint64_t leftWord = LoadBigEndian(&window[left + 1]);
            const std::uint64_t rightWord = LoadBigEndian(&window[right + 1]);
            const unsigned leftLeft = children_[2 * left];
            const unsigned leftRight = children_[2 * left + 1];
            const unsigned rightLeft = children_[2 * right];
            const unsigned rightRight = children_[2 * right + 1];
            bool greater = false;
            const int i = FirstDifference(keyFirst, word, key, &window[p], greater);
            const unsigned distance = ((static_cast<unsigned>(r) - p) & (windowSize - 1)) - 1;
            const unsigned candidate = static_cast<unsigned>(i) << 12 | (windowSize - 1 - distance);
            best = candidate > best ? candidate : best;
            if (i == lookahead) {
                ReplaceNode(static_cast<int>(p), r);
                side = 2;
                break;
            }
            side = greater ? 1u : 0u;
            next = Pick(greater, left, right);
            word = Pick(greater, leftWord, rightWord);
            left = Pick(greater, leftLeft, rightLeft);
            right = Pick(greater, leftRight, rightRight);
        }
        if (side != 2) {
            children_[2 * p + side] = static_cast<std::uint16_t>(r);
            parent_[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(p);
        }
        return Match{best};
    }

    // Stores a new byte at ring position p, and in the repeated bytes past the ring's end.
    void Put(int p, std::uint8_t byte) {
        window[static_cast<std::size_t>(p)] = byte;
        if (p < lookahead - 1) {
            window[static_cast<std::size_t>(p + windowSize)] = byte;
        }
    }

    void DeleteString(int p) {
        if (parent_[p] == nil) {
            return;
        }
        int q;
        if (Right(p) == nil) {
            q = Left(p);
        } else if (Left(p) == nil) {
            q = Right(p);
        } else {
            q = Left(p);
            if (Right(q) != nil) {
                do {
                    q = Right(q);
                } while (Right(q) != nil);
                Right(parent_[q]) = Left(q);
                parent_[Left(q)] = parent_[q];
                Left(q) = Left(p);
                parent_[Left(p)] = static_cast<std::uint16_t>(q);
            }
            Right(q) = Right(p);
            parent_[Right(p)] = static_cast<std::uint16_t>(q);
        }
        parent_[q] = parent_[p];
        ReplaceChild(parent_[p], p, q);
        parent_[p] = nil;
    }

    // The ring window plus 59 bytes that repeat positions 0-58, so that a string starting
    // anywhere compares without wrapping, plus padding for the word-wide compare. Positions
    // 4036 onwards start as zero bytes.
    std::array<std::uint8_t, windowSize + lookahead - 1 + windowPadding> window{};

private:
    // Index (1 to 59) of the first byte in which the two strings differ, or 60 when bytes 1-59
    // are all equal; greater tells whether the key's byte there is the larger. Compared eight
    // bytes at a time as big-endian numbers, whose order is the order of their first differing
    // byte, so the side to go needs no second look at the bytes. A difference found beyond
    // index 59 only ever pushes the answer to 60, and the window's padding keeps those reads
    // inside it.
    // keyFirst holds the key's bytes 1-8, loaded once per insertion, and b the other's.
    static int FirstDifference(std::uint64_t keyFirst, std::uint64_t b, const std::uint8_t* key,
                               const std::uint8_t* other, bool& greater) {
        if (keyFirst != b) {
            greater = keyFirst > b;
            return 1 + std::countl_zero(keyFirst ^ b) / 8;
        }
        int i = 9;
        while (i < lookahead) {
            const std::uint64_t a = LoadBigEndian(key + i);
            const std::uint64_t c = LoadBigEndian(other + i);
            if (a != c) {
                greater = a > c;
                i += std::countl_zero(a ^ c) / 8;
                return i < lookahead ? i : lookahead;
            }
            i += 8;
        }
        return lookahead;
    }

    static std::uint64_t LoadBigEndian(const std::uint8_t* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        if constexpr (std::endian::native == std::endian::little) {
            word = __builtin_bswap64(word);
        }
        return word;
    }

    // An identical 60-byte string: r takes p's place and the older p leaves the dictionary.
    void ReplaceNode(int p, int r) {
        parent_[r] = parent_[p];
        Left(r) = Left(p);
        Right(r) = Right(p);
        parent_[Left(p)] = static_cast<std::uint16_t>(r);
        parent_[Right(p)] = static_cast<std::uint16_t>(r);
        ReplaceChild(parent_[p], p, r);
        parent_[p] = nil;
    }

    std::uint16_t& Left(int p) { return children_[static_cast<std::size_t>(2 * p)]; }
    std::uint16_t& Right(int p) { return children_[static_cast<std::size_t>(2 * p) + 1]; }

    // Roots only ever have a right child, so a root parent never reaches the left table. The
    // side is an index, not a branch: which side a deleted node hangs on is unpredictable.
    void ReplaceChild(int parent, int from, int to) {
        const auto side = static_cast<std::size_t>((parent >= firstRoot) | (Right(parent) == from));
        children_[static_cast<std::size_t>(2 * parent) + side] = static_cast<std::uint16_t>(to);
    }

    // ifGreater when greater, else ifLess, as a conditional move. The side is unpredictable,
    // so a branch on it would be mispredicted at every other node, and the choice sits on the
    // chain from one comparison to the next. The compiler, left to itself, makes it a branch.
#if defined(__GNUC__) && defined(__x86_64__)
    template <typename T>
    static T Pick(bool greater, T ifLess, T ifGreater) {
        asm("testb %1, %1\n\tcmovne %2, %0" : "+r"(ifLess) : "q"(greater), "r"(ifGreater) : "cc");
        return ifLess;
    }
#else
    template <typename T>
    static T Pick(bool greater, T ifLess, T ifGreater) {
        return greater ? ifGreater : ifLess;
    }
#endif

    // The left and right child of node p at 2p and 2p + 1, so that the side taken is an index.
    std::array<std::uint16_t, 2 * (firstRoot + 256)> children_{};
    std::array<std::uint16_t, windowSize + 1> parent_{};
};

}  // namespace bv3::compress::lzh_detail
