// The parsing shared by every backend: a quota's text says the same thing wherever it is read.
#include "platform/processors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace bv3::platform {

namespace {

std::string_view nextWord(std::string_view& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find_first_of(" \t\r\n"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

std::optional<std::int64_t> positiveNumber(std::string_view word) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<unsigned> processorsOfQuota(std::string_view cpuMax) noexcept {
    const std::string_view quotaWord = nextWord(cpuMax);
    const std::string_view periodWord = nextWord(cpuMax);
    const std::optional<std::int64_t> quota = positiveNumber(quotaWord);
    const std::optional<std::int64_t> period = positiveNumber(periodWord);
    if (!quota || !period || !nextWord(cpuMax).empty()) {
        return std::nullopt;  // "max", or nothing we can trust to hold back a second thread
    }
    // Whole processors only: 1.5 processors' worth of quota does not give a second thread
    // a processor of its own.
    const std::int64_t whole = *quota / *period;
    return static_cast<unsigned>(std::clamp<std::int64_t>(whole, 1, 65536));
}

}  // namespace bv3::platform
