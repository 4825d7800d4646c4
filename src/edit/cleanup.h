#pragma once
// Cleanup after a rescan: the rules that take out what the user does not want, combinable,
// with a preview of what they would remove before anything changes. Removing services takes
// their favourite entries with them (the list's favourites follow their services).

#include "channeldb/channel_database.h"
#include "edit/channel_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bv3::edit {

struct CleanupRules {
    // The same service twice (findDuplicates), keeping the first.
    bool duplicates = false;
    // A name found again on another TS, keeping the first, or the one whose provider is
    // preferProvider (compared without case).
    bool sameNameElsewhere = false;
    std::optional<std::string> preferProvider;
    // Services to remove: by provider name (without case), TS row, name pattern (a shell glob,
    // without case: *, ?, [...]) and kind (0 video, 1 audio). Names are UTF-8.
    std::vector<std::string> providers;
    std::vector<std::size_t> tsRows;
    std::vector<std::string> nameGlobs;
    std::vector<std::uint8_t> kinds;
    // After the others: providers, networks and TS rows nothing names any more.
    bool unused = false;

    bool any() const {
        return duplicates || sameNameElsewhere || !providers.empty() || !tsRows.empty() || !nameGlobs.empty() ||
               !kinds.empty() || unused;
    }
};

// What each rule finds; a service several rules find counts for the first of them.
struct CleanupCounts {
    std::size_t duplicates = 0;
    std::size_t sameNameElsewhere = 0;
    std::size_t byProvider = 0;
    std::size_t byTs = 0;
    std::size_t byName = 0;
    std::size_t byKind = 0;
    std::size_t providers = 0;  // unused providers, networks and TS rows
    std::size_t networks = 0;
    std::size_t ts = 0;

    std::size_t services() const { return duplicates + sameNameElsewhere + byProvider + byTs + byName + byKind; }
    std::size_t total() const { return services() + providers + networks + ts; }
};

struct CleanupPlan {
    std::vector<std::size_t> services;  // rows to remove, ascending
    CleanupCounts counts;               // the unused rows are counted when applied
    // The selecting rules (provider, TS, name) that matched no service, as the user gave them
    // ("--provider \"ARD\""): most likely a typing error the user wants to hear of.
    std::vector<std::string> matchedNothing;
};

// Throws EditError for a rule that cannot be used: an empty name pattern, a TS row the list does
// not have, a kind other than 0 or 1.
CleanupPlan planCleanup(const channeldb::ChannelDatabase& db, const CleanupRules& rules);

// Applies the rules as one history step; the counts include the unused rows removed.
CleanupCounts applyCleanup(ChannelList& list, const CleanupRules& rules);

// Whether text matches the shell glob, letters compared without case.
bool globMatches(std::string_view glob, std::string_view text);

}  // namespace bv3::edit
