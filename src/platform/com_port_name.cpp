#include "platform/com_port_name.h"

namespace bv3::platform {

namespace {

// Port names are ASCII whatever the user's language: the C library's tolower and isdigit follow
// the host's locale (a Turkish one does not lower 'I' to 'i'), so they are not used here.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<int> comPortNumber(const std::string& name) {
    // "Com" and one to three digits.
    if (name.size() < 4 || name.size() > 6) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (asciiLower(name[i]) != "com"[i]) {
            return std::nullopt;
        }
    }
    if (name[3] == '0') {
        return std::nullopt;  // "Com0" names no port, and "Com01" is not how ports are named
    }
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return std::nullopt;
        }
        n = n * 10 + (name[i] - '0');
    }
    if (n > highestComPort) {
        return std::nullopt;
    }
    return n;
}

}  // namespace bv3::platform
