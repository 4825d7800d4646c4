#pragma once
// A UTF-8 text as a JSON string: quotes, backslashes and control characters escaped, every
// other byte as it is.

#include <cstdio>
#include <string>
#include <string_view>

namespace bv3::edit {

inline std::string jsonQuoted(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace bv3::edit
