#pragma once
// A reference order the user keeps outside the editor: the CSV the list exports (perhaps
// edited in a spreadsheet: rows moved or deleted, names changed, columns deleted, reordered or
// added) or a plain file with one service name per line. Both read into the same rows, which
// the matcher (reference_match.h) pairs with a list's services. A channel list as reference
// gives the same rows, numbers and kind included.

#include "channeldb/channel_database.h"
#include "edit/edit_error.h"
#include "edit/service_identity.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bv3::edit {

struct ReferenceRow {
    std::size_t line = 0;  // the line of the file (a list: the service's row, from 1)
    std::string name;      // UTF-8
    std::optional<std::uint8_t> group;  // 0 video, 1 audio; none when the file does not say
    // The numbers that identify the service to the receiver, when the row has all of them.
    std::optional<ServiceWords> words;
    std::optional<TsNumbers> ts;
};

// A reference that cannot be used: the message names the file, the line and the reason
// ("ref.csv: line 4: a quoted field is not closed (a quote is missing)").
class ReferenceError : public EditError {
public:
    using EditError::EditError;
};

// A CSV with a header row. Only the `name` column is required (its header compared without
// case); `kind` and the number columns are used when present, any other column is ignored.
// Refused: no `name` column, a row with more fields than the header, a broken quote, a kind
// other than video or audio, a number column holding no number.
std::vector<ReferenceRow> readReferenceCsv(std::string_view text, const std::string& path);

// One name per line, UTF-8 or Latin-1 (Windows-1252); blank lines and lines starting with '#'
// ignored; names trimmed. Refused: a file holding control characters (a binary file).
std::vector<ReferenceRow> readReferenceNames(std::string_view text, const std::string& path);

// Tells the two apart: a CSV when the path ends in ".csv" or the first line is a header with a
// `name` column. A file whose first line has three or more comma-separated fields and no
// `name` column is refused as a CSV without one, rather than read as names.
std::vector<ReferenceRow> readReferenceText(std::string_view text, const std::string& path);

// A channel list as a reference: every service, kind and numbers included.
std::vector<ReferenceRow> referenceRowsOf(const channeldb::ChannelDatabase& db);

}  // namespace bv3::edit
