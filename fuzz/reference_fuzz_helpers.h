#pragma once
// What the reference readers' fuzzers share: a small list to match whatever a reader accepted
// against, made once (a fresh database is thousands of records), and the match and placement
// run over it, so that every row a reader lets through reaches the matcher.

#include "channeldb/channel_database.h"
#include "edit/reference_file.h"
#include "edit/reference_match.h"
#include "edit/reference_placement.h"

#include <memory>
#include <vector>

namespace bv3::fuzzing {

inline const channeldb::ChannelDatabase& referenceTarget() {
    static const auto db = [] {
        auto made = std::make_unique<channeldb::ChannelDatabase>();
        const char* names[] = {"Lumen One", "T\xE9l\xE9", "ZDF  HD", "Lumen One", "Radio \xC9t\xE9"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            auto& s = made->services[i];
            s.svcName = names[i];
            s.serviceKind = i < 4 ? 0 : 1;
            s.svcWordA = static_cast<std::uint16_t>(100 + i);
            s.tsIndex = static_cast<std::uint32_t>(i % 2);
        }
        made->videoCount = 4;
        made->audioCount = 1;
        made->tsCount = 2;
        made->transportStreams[1].tsLongA = 11156;
        return std::unique_ptr<const channeldb::ChannelDatabase>(std::move(made));
    }();
    return *db;
}

inline void matchAndPlace(const std::vector<edit::ReferenceRow>& rows) {
    const auto& db = referenceTarget();
    const auto match = edit::matchReference(db, rows);
    for (std::uint8_t group = 0; group < 2; ++group) {
        (void)edit::referencePlacement(db, group, match.referenceOf, edit::NewServices::ByProvider);
    }
    for (const auto& row : rows) {
        (void)edit::looseName(row.name);
    }
}

}  // namespace bv3::fuzzing
