#pragma once
// Which bytes of a download's source the receiver has fetched. The receiver asks for ranges
// and ends with its end request whenever it likes; only the PC's count of the distinct bytes
// it served tells a whole image from one the receiver gave up on (or refused) part-way.

#include <cstdint>
#include <map>

namespace bv3::transfer {

class FetchedBytes {
public:
    // Forgets every range; total is the size of the source.
    void reset(std::uint64_t total);
    // Counts [offset, offset + length) as fetched; a range fetched again counts once.
    void add(std::uint64_t offset, std::uint64_t length);

    std::uint64_t fetched() const { return fetched_; }
    std::uint64_t total() const { return total_; }
    bool whole() const { return fetched_ >= total_; }

private:
    std::map<std::uint64_t, std::uint64_t> ranges_;  // start -> end, disjoint and not touching
    std::uint64_t fetched_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace bv3::transfer
