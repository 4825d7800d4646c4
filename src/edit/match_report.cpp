#include "edit/match_report.h"

#include "edit/json_text.h"
#include "edit/receiver_text.h"
#include "edit/reference_order.h"

#include <cstdio>

namespace bv3::edit {

MatchNotes matchNotesOf(const ChannelList& list, const ReferenceMatch& match) {
    MatchNotes notes;
    notes.reserve(match.how.size());
    for (std::size_t row = 0; row < match.how.size(); ++row) {
        notes.emplace(list.serviceId(row), ServiceMatchNote{match.how[row], match.referenceOf[row]});
    }
    return notes;
}

std::vector<MatchReportLine> matchReportLines(const ChannelList& list, const MatchNotes& notes,
                                              const std::vector<ReferenceRow>& reference,
                                              const std::vector<std::size_t>& missing) {
    const channeldb::ChannelDatabase& db = list.database();
    std::vector<MatchReportLine> lines;
    lines.reserve(db.serviceCount() + missing.size());
    for (std::size_t row = 0; row < db.serviceCount(); ++row) {
        const bool video = row < db.videoCount;
        MatchReportLine line{matchHowText(MatchHow::NotInReference), static_cast<std::uint8_t>(video ? 0 : 1),
                             video ? row + 1 : row - db.videoCount + 1, utf8FromReceiverText(db.services[row].svcName),
                             std::nullopt};
        const auto note = notes.find(list.serviceId(row));
        if (note != notes.end() && note->second.referenceRow) {
            line.how = matchHowText(note->second.how);
            line.referenceLine = reference[*note->second.referenceRow].line;
        }
        lines.push_back(std::move(line));
    }
    for (const std::size_t ref : missing) {
        lines.push_back(MatchReportLine{"missing", reference[ref].group, std::nullopt, reference[ref].name,
                                        reference[ref].line});
    }
    return lines;
}

std::string matchReportText(const std::vector<MatchReportLine>& lines) {
    std::string out;
    for (const MatchReportLine& line : lines) {
        char head[96];
        std::snprintf(head, sizeof head, "%-6s %5s  %-17s %-11s ", line.group ? (*line.group == 0 ? "video" : "audio") : "-",
                      line.position ? std::to_string(*line.position).c_str() : "-", line.how.c_str(),
                      line.referenceLine ? ("line " + std::to_string(*line.referenceLine)).c_str() : "-");
        out += head;
        out += line.name;
        out += '\n';
    }
    return out;
}

std::string matchReportJson(const std::vector<MatchReportLine>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MatchReportLine& line = lines[i];
        out += i == 0 ? "\n  {" : ",\n  {";
        out += "\"kind\": ";
        out += line.group ? (*line.group == 0 ? "\"video\"" : "\"audio\"") : "null";
        out += ", \"position\": " + (line.position ? std::to_string(*line.position) : std::string("null"));
        out += ", \"name\": " + jsonQuoted(line.name);
        out += ", \"how\": " + jsonQuoted(line.how);
        out += ", \"reference_line\": " + (line.referenceLine ? std::to_string(*line.referenceLine) : std::string("null"));
        out += '}';
    }
    out += lines.empty() ? "]\n" : "\n]\n";
    return out;
}

ReferenceMatch matchListReference(const channeldb::ChannelDatabase& db, const channeldb::ChannelDatabase& reference) {
    ReferenceMatch match;
    match.referenceOf = matchServices(db, reference);
    match.how.resize(match.referenceOf.size(), MatchHow::NotInReference);
    std::vector<bool> taken(reference.serviceCount(), false);
    for (std::size_t row = 0; row < match.referenceOf.size(); ++row) {
        if (const auto ref = match.referenceOf[row]) {
            taken[*ref] = true;
            match.how[row] = db.services[row].svcName == reference.services[*ref].svcName ? MatchHow::Name : MatchHow::Numbers;
        }
    }
    for (std::size_t ref = 0; ref < taken.size(); ++ref) {
        if (!taken[ref]) {
            match.missing.push_back(ref);
        }
    }
    return match;
}

std::vector<MatchReportLine> reorderLikeReference(ChannelList& list, const std::vector<ReferenceRow>& reference,
                                                  NewServices newServices) {
    const ReferenceMatch match = matchReference(list.database(), reference);
    const MatchNotes notes = matchNotesOf(list, match);
    applyReferencePlacement(list, match.referenceOf, newServices, "Order like the reference");
    return matchReportLines(list, notes, reference, match.missing);
}

}  // namespace bv3::edit
