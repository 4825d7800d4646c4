#include "transfer/fetched_bytes.h"

#include <algorithm>
#include <iterator>

namespace bv3::transfer {

void FetchedBytes::reset(std::uint64_t total) {
    ranges_.clear();
    fetched_ = 0;
    total_ = total;
}

void FetchedBytes::add(std::uint64_t offset, std::uint64_t length) {
    if (length == 0) {
        return;
    }
    std::uint64_t start = offset;
    std::uint64_t end = offset + length;
    // Merges every range that overlaps or touches the new one into it.
    auto next = ranges_.upper_bound(start);
    if (next != ranges_.begin() && std::prev(next)->second >= start) {
        --next;
    }
    while (next != ranges_.end() && next->first <= end) {
        start = std::min(start, next->first);
        end = std::max(end, next->second);
        fetched_ -= next->second - next->first;
        next = ranges_.erase(next);
    }
    ranges_.emplace(start, end);
    fetched_ += end - start;
}

}  // namespace bv3::transfer
