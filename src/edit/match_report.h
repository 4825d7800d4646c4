#pragma once
// How each service of a list was placed by a reference, for the user to review: per service of
// the result, in list order, how it matched and the reference line it matched; then each
// reference row nothing matched ("missing"). As text for a terminal and as JSON for programs.

#include "edit/channel_list.h"
#include "edit/reference_file.h"
#include "edit/reference_match.h"
#include "edit/reference_placement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace bv3::edit {

struct MatchReportLine {
    std::string how;                     // matchHowText(), or "missing"
    std::optional<std::uint8_t> group;   // 0 video, 1 audio; none for a row that does not say
    std::optional<std::size_t> position; // from 1 in its list; none for a missing row
    std::string name;                    // UTF-8
    std::optional<std::size_t> referenceLine;
};

// What a service matched, kept by its identity so that it survives the reordering.
struct ServiceMatchNote {
    MatchHow how = MatchHow::NotInReference;
    std::optional<std::size_t> referenceRow;  // index into the reference rows
};
using MatchNotes = std::unordered_map<ServiceId, ServiceMatchNote>;

MatchNotes matchNotesOf(const ChannelList& list, const ReferenceMatch& match);

// The lines for the list as it is now (after the reordering; dropped services are not in it).
std::vector<MatchReportLine> matchReportLines(const ChannelList& list, const MatchNotes& notes,
                                              const std::vector<ReferenceRow>& reference,
                                              const std::vector<std::size_t>& missing);

// One line per entry: "video    12  numbers      line 4     ZDF HD".
std::string matchReportText(const std::vector<MatchReportLine>& lines);
// [{"kind": "video", "position": 12, "name": "ZDF HD", "how": "numbers", "reference_line": 4}, ...]
std::string matchReportJson(const std::vector<MatchReportLine>& lines);

// A channel list as reference, matched as reorderByReference matches it: by name and TS first,
// then a renamed service by its numbers.
ReferenceMatch matchListReference(const channeldb::ChannelDatabase& db, const channeldb::ChannelDatabase& reference);

// Matches the list against the reference rows and orders it by them, as one history step.
// Returns the review lines of the result.
std::vector<MatchReportLine> reorderLikeReference(ChannelList& list, const std::vector<ReferenceRow>& reference,
                                                  NewServices newServices);

}  // namespace bv3::edit
