#pragma once
// Where the services go when a list takes a reference's order: the matched ones in the order of
// the reference rows they matched, the others (new since the reference was made) as the user
// chose.

#include "channeldb/channel_database.h"
#include "edit/channel_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace bv3::edit {

enum class NewServices : std::uint8_t {
    End,         // after the matched ones, in their order
    Drop,        // left out
    ByProvider,  // each after the last matched service of its provider, else at the end
};

// The new order of one group (positions within the group, as PermuteServices takes them):
// referenceOf gives, per service row of the list, the reference row it matched. Services a
// Drop leaves out stand at the end, in their order.
std::vector<std::uint16_t> referencePlacement(const channeldb::ChannelDatabase& db, std::uint8_t group,
                                              const std::vector<std::optional<std::size_t>>& referenceOf,
                                              NewServices newServices);

// Orders the list by the matches, as one history step named description; with Drop, the
// unmatched services go (their favourite entries with them). Returns how many went.
std::size_t applyReferencePlacement(ChannelList& list, const std::vector<std::optional<std::size_t>>& referenceOf,
                                    NewServices newServices, const std::string& description);

}  // namespace bv3::edit
