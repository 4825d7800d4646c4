#pragma once
// Letters and digits of the files' keys, tags, commands and numbers, in ASCII alone. The C
// library's tolower and isalpha family follow the host's locale, and every Qt host sets one:
// under a Turkish locale tolower('I') is not 'i', so a key "ID" no longer matches "id". Keys,
// tags and numbers in our files are ASCII whatever the user's language, so they are compared
// here, never through the locale. Header only, so that the encoder and the tools share it.

#include <cstddef>
#include <string>
#include <string_view>

namespace bv3::channeldb {

constexpr bool asciiIsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool asciiIsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool asciiIsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool asciiIsAlpha(char c) { return asciiIsUpper(c) || asciiIsLower(c); }
constexpr bool asciiIsHexDigit(char c) {
    return asciiIsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only 'A' to 'Z' change; every other byte (a name's Windows-1252 letters included) is kept.
constexpr char asciiLower(char c) { return asciiIsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char asciiUpper(char c) { return asciiIsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string asciiLowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = asciiLower(c);
    }
    return result;
}

constexpr bool asciiEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace bv3::channeldb
