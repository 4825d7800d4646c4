#include "edit/reference_match.h"

#include "edit/receiver_text.h"

#include <array>
#include <map>
#include <string_view>
#include <unordered_map>

namespace bv3::edit {

namespace {

using channeldb::ChannelDatabase;

// U+00C0 .. U+00FF without their accents, lower case ("" keeps the character as it is).
constexpr std::array<std::string_view, 64> latinFolds{
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // C0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",  // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};  // F0

// The next code point and its length; an invalid byte stands for itself.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (length <= 1 || i + length > s.size()) {
        return {b, 1};
    }
    char32_t cp = b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            return {b, 1};
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length};
}

std::string_view foldOf(char32_t cp) {
    switch (cp) {
        case 0x160: case 0x161: return "s";
        case 0x17D: case 0x17E: return "z";
        case 0x152: case 0x153: return "oe";
        case 0x178: return "y";
        default: return cp >= 0xC0 && cp <= 0xFF ? latinFolds[cp - 0xC0] : std::string_view{};
    }
}

// Rows of each name, in table order; a pass takes the first one not yet taken.
using NameIndex = std::unordered_map<std::string, std::vector<std::size_t>>;

std::optional<std::size_t> takeFirst(NameIndex& index, const std::string& key, const ReferenceRow& row,
                                     const ChannelDatabase& db, const std::vector<bool>& taken) {
    const auto found = index.find(key);
    if (found == index.end()) {
        return std::nullopt;
    }
    for (const std::size_t service : found->second) {
        const std::uint8_t group = db.services[service].serviceKind == 0 ? 0 : 1;
        if (!taken[service] && (!row.group || *row.group == group)) {
            return service;
        }
    }
    return std::nullopt;
}

}  // namespace

const char* matchHowText(MatchHow how) {
    switch (how) {
        case MatchHow::Numbers: return "numbers";
        case MatchHow::Name: return "name";
        case MatchHow::LooseName: return "loose name";
        case MatchHow::NotInReference: break;
    }
    return "not in reference";
}

std::string looseName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool space = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, length] = decode(utf8, i);
        if (cp == ' ' || cp == '\t' || cp == 0xA0) {
            space = !out.empty();
        } else {
            if (space) {
                out += ' ';
                space = false;
            }
            const std::string_view fold = foldOf(cp);
            if (!fold.empty()) {
                out += fold;
            } else if (cp >= 'A' && cp <= 'Z') {
                out += static_cast<char>(cp - 'A' + 'a');
            } else {
                out += utf8.substr(i, length);
            }
        }
        i += length;
    }
    return out;
}

ReferenceMatch matchReference(const ChannelDatabase& db, const std::vector<ReferenceRow>& reference) {
    const std::size_t count = db.serviceCount();
    ReferenceMatch match;
    match.referenceOf.assign(count, std::nullopt);
    match.how.assign(count, MatchHow::NotInReference);
    std::vector<bool> taken(count, false);
    std::vector<bool> rowTaken(reference.size(), false);
    auto pair = [&](std::size_t service, std::size_t ref, MatchHow how) {
        taken[service] = true;
        rowTaken[ref] = true;
        match.referenceOf[service] = ref;
        match.how[service] = how;
    };

    std::map<std::pair<ServiceWords, TsNumbers>, std::vector<std::size_t>> byNumbers;
    NameIndex byName;
    NameIndex byLooseName;
    for (std::size_t service = 0; service < count; ++service) {
        const auto& s = db.services[service];
        if (const auto ts = tsNumbersOf(db, s)) {
            byNumbers[{serviceWordsOf(s), *ts}].push_back(service);
        }
        std::string name = utf8FromReceiverText(s.svcName);
        byLooseName[looseName(name)].push_back(service);
        byName[std::move(name)].push_back(service);
    }

    for (std::size_t ref = 0; ref < reference.size(); ++ref) {
        const ReferenceRow& row = reference[ref];
        if (!row.words || !row.ts) {
            continue;
        }
        const auto found = byNumbers.find({*row.words, *row.ts});
        if (found == byNumbers.end()) {
            continue;
        }
        for (const std::size_t service : found->second) {
            const std::uint8_t group = db.services[service].serviceKind == 0 ? 0 : 1;
            if (!taken[service] && (!row.group || *row.group == group)) {
                pair(service, ref, MatchHow::Numbers);
                break;
            }
        }
    }
    for (std::size_t ref = 0; ref < reference.size(); ++ref) {
        if (!rowTaken[ref] && !reference[ref].name.empty()) {
            if (const auto service = takeFirst(byName, reference[ref].name, reference[ref], db, taken)) {
                pair(*service, ref, MatchHow::Name);
            }
        }
    }
    for (std::size_t ref = 0; ref < reference.size(); ++ref) {
        if (!rowTaken[ref] && !reference[ref].name.empty()) {
            if (const auto service = takeFirst(byLooseName, looseName(reference[ref].name), reference[ref], db, taken)) {
                pair(*service, ref, MatchHow::LooseName);
            }
        }
    }
    for (std::size_t ref = 0; ref < reference.size(); ++ref) {
        if (!rowTaken[ref]) {
            match.missing.push_back(ref);
        }
    }
    return match;
}

}  // namespace bv3::edit
