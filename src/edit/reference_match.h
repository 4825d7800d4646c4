#pragma once
// Pairing a list's services with the rows of a reference (reference_file.h), each service and
// each row at most once, in three passes over the whole reference, in reference order:
//   1. by numbers: a row that carries the service words and TS numbers takes the first
//      untaken service with the same ones (and the same kind, when the row names one), so a
//      renamed service is still found;
//   2. by name: the first untaken service with exactly the row's name (within the row's kind);
//   3. by loose name: the same, with case, repeated or surrounding spaces and accents folded
//      ("ZDF  HD" = "zdf hd", "Télé" = "Tele").
// An earlier pass runs over the whole reference before a later one starts, so a loose match
// never takes a service that an exact name further down would have taken.

#include "channeldb/channel_database.h"
#include "edit/reference_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bv3::edit {

enum class MatchHow : std::uint8_t { Numbers, Name, LooseName, NotInReference };

// "numbers", "name", "loose name", "not in reference".
const char* matchHowText(MatchHow how);

struct ReferenceMatch {
    // Per service row: the reference row (an index into the reference) it matched, and how.
    std::vector<std::optional<std::size_t>> referenceOf;
    std::vector<MatchHow> how;
    // Indices of the reference rows nothing matched, ascending.
    std::vector<std::size_t> missing;
};

ReferenceMatch matchReference(const channeldb::ChannelDatabase& db, const std::vector<ReferenceRow>& reference);

// The name as the loose pass compares it: lower case, accents taken off the letters of the
// receiver's character set, spaces collapsed and trimmed.
std::string looseName(std::string_view utf8);

}  // namespace bv3::edit
