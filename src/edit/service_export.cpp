#include "edit/service_export.h"

#include "edit/favourite_membership.h"
#include "edit/json_text.h"
#include "edit/receiver_text.h"

#include <vector>

namespace bv3::edit {

const std::array<std::string_view, serviceExportColumnCount> serviceExportColumns{
    "kind",     "position", "channel",  "name",     "provider", "ts",       "favourites",
    "svcWordA", "svcWordB", "svcWordC", "svcWordD", "svcWordG", "tsWordC",  "tsLongA",
    "tsLongB",  "tsByteA",  "tsByteB",  "tsWordA",  "tsWordB"};

namespace {

using channeldb::ChannelDatabase;

// Where the numeric columns start: everything from here on is a number in JSON.
constexpr std::size_t firstNumberColumn = 7;

std::string providerText(const ChannelDatabase& db, std::size_t row) {
    if (row >= db.providerCount) {
        return "(row " + std::to_string(row) + ": none)";
    }
    return utf8FromReceiverText(db.providers[row].provName);
}

std::string tsText(const ChannelDatabase& db, std::size_t row) {
    if (row >= db.tsCount) {
        return "(row " + std::to_string(row) + ": none)";
    }
    const auto& ts = db.transportStreams[row];
    return std::to_string(row) + ": " + std::to_string(ts.tsLongA) + " / " + std::to_string(ts.tsLongB);
}

// "★ 0, 2": the star tells a list number from a count, as the editor's column does.
std::string favouritesText(std::uint8_t lists) {
    std::string text;
    for (unsigned l = 0; l < channeldb::favouriteListsPerGroup; ++l) {
        if ((lists & (1u << l)) != 0) {
            text += text.empty() ? "\u2605 " : ", ";
            text += std::to_string(l);
        }
    }
    return text;
}

using Fields = std::array<std::string, serviceExportColumnCount>;

Fields fieldsOf(const ChannelDatabase& db, std::size_t row, std::uint8_t favourites) {
    const auto& s = db.services[row];
    const bool video = row < db.videoCount;
    const std::size_t position = video ? row + 1 : row - db.videoCount + 1;
    Fields f{video ? "video" : "audio",
             std::to_string(position),
             s.channelNumber != 0 ? std::to_string(s.channelNumber) : std::string(),
             utf8FromReceiverText(s.svcName),
             providerText(db, s.providerIndex),
             tsText(db, s.tsIndex),
             favouritesText(favourites),
             std::to_string(s.svcWordA),
             std::to_string(s.svcWordB),
             std::to_string(s.svcWordC),
             std::to_string(s.svcWordD),
             std::to_string(s.svcWordG)};
    // A service on no TS of the list has no TS numbers: the columns stay empty, so a reference
    // made of it matches such a service by name rather than by zeros.
    if (s.tsIndex < db.tsCount) {
        const auto& ts = db.transportStreams[s.tsIndex];
        const std::uint32_t numbers[] = {ts.tsWordC, ts.tsLongA, ts.tsLongB, ts.tsByteA,
                                         ts.tsByteB, ts.tsWordA, ts.tsWordB};
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            f[12 + i] = std::to_string(numbers[i]);
        }
    }
    return f;
}

template <class Visit>
void forEachServiceRow(const ChannelDatabase& db, Visit&& visit) {
    const auto favourites = favouriteListsOfServices(db);
    for (std::size_t row = 0; row < db.serviceCount(); ++row) {
        visit(fieldsOf(db, row, row < favourites.size() ? favourites[row] : std::uint8_t{0}));
    }
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string servicesCsv(const ChannelDatabase& db) {
    std::string out;
    out.reserve(128 * (db.serviceCount() + 1));
    auto line = [&](const auto& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += i == 0 ? "" : ",";
            out += csvField(fields[i]);
        }
        out += "\r\n";
    };
    line(serviceExportColumns);
    forEachServiceRow(db, line);
    return out;
}

std::string servicesJson(const ChannelDatabase& db) {
    std::string out = "[";
    bool first = true;
    forEachServiceRow(db, [&](const Fields& fields) {
        out += first ? "\n  {" : ",\n  {";
        first = false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += i == 0 ? "\"" : ", \"";
            out += serviceExportColumns[i];
            out += "\": ";
            const bool number = i == 1 || i == 2 || i >= firstNumberColumn;
            out += !number ? jsonQuoted(fields[i]) : fields[i].empty() ? "null" : fields[i];
        }
        out += '}';
    });
    out += first ? "]\n" : "\n]\n";
    return out;
}

}  // namespace bv3::edit
