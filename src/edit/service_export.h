#pragma once
// The list as a table for people and programs outside the editor: one row per service in list
// order (the video list, then the audio list), with the texts the editor shows and the numbers
// that identify each service to the receiver. Written as CSV for spreadsheets (a file the user
// may edit and give back as a reference order) and as JSON for programs; both carry the same
// columns under the same names.

#include "channeldb/channel_database.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bv3::edit {

// The columns, in the order written. kind ("video" or "audio"), position (from 1 in its list),
// channel (empty when none), name, provider, ts (row: numbers, as the editor shows it),
// favourites (the lists that hold it, as the editor shows them), then the service words and
// the numbers of the service's TS under their record field names.
inline constexpr std::size_t serviceExportColumnCount = 19;
extern const std::array<std::string_view, serviceExportColumnCount> serviceExportColumns;

// RFC 4180: UTF-8, a header row, CRLF line ends, a field quoted when it holds a comma, a quote
// or a line break (quotes doubled).
std::string servicesCsv(const channeldb::ChannelDatabase& db);

// A JSON array of objects with the same keys; position, channel and the numbers are JSON
// numbers (channel null when none), the rest strings. Ends in a line break.
std::string servicesJson(const channeldb::ChannelDatabase& db);

// One CSV field: quoted when it holds a comma, a quote, CR or LF.
std::string csvField(std::string_view text);

}  // namespace bv3::edit
