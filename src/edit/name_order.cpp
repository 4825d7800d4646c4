#include "edit/name_order.h"

namespace bv3::edit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The small letter of a capital of Windows-1252: A-Z, the accented capitals 0xC0-0xDE (0xD7
// is the multiplication sign), and the four capitals among 0x80-0x9F (Š Œ Ž Ÿ).
char foldedByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
        return static_cast<char>(byte + 0x10);
    case 0x9F:  // Ÿ
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

std::size_t digitsEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

}  // namespace

std::string caseFoldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        c = foldedByte(c);
    }
    return folded;
}

bool foldedNameLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t ei = digitsEnd(a, i), ej = digitsEnd(b, j);
            std::size_t si = i, sj = j;  // leading zeros do not count
            while (si + 1 < ei && a[si] == '0') {
                ++si;
            }
            while (sj + 1 < ej && b[sj] == '0') {
                ++sj;
            }
            if (ei - si != ej - sj) {
                return ei - si < ej - sj;
            }
            const int order = a.substr(si, ei - si).compare(b.substr(sj, ej - sj));
            if (order != 0) {
                return order < 0;
            }
            i = ei, j = ej;
            continue;
        }
        if (a[i] != b[j]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        }
        ++i, ++j;
    }
    return a.size() - i < b.size() - j;
}

bool nameLess(std::string_view a, std::string_view b) {
    return foldedNameLess(caseFoldedName(a), caseFoldedName(b));
}

}  // namespace bv3::edit
