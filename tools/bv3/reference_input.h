#pragma once
// A reference order given on the command line: a channel list (QNF text or compressed list),
// a CSV the list was exported as (perhaps edited in a spreadsheet), or a file of names.

#include "edit/channel_list.h"
#include "edit/reference_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bv3::cli {

struct ReferenceInput {
    std::optional<edit::ChannelList> list;  // when the reference is a channel list
    std::vector<edit::ReferenceRow> rows;   // otherwise, its rows
};

// Tells a list by its content (the QNF header, a container's identification, an upload's
// size); anything else is read as CSV or names. Refusals name the file, the line and why.
ReferenceInput openReference(const std::string& path, std::uint8_t modelCode);

}  // namespace bv3::cli
