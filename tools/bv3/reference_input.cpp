#include "bv3/reference_input.h"

#include "bv3/list_editing.h"
#include "channeldb/file_input.h"
#include "edit/list_file_kind.h"

namespace bv3::cli {

namespace {

// A reference longer than this holds no list of names a receiver could have.
constexpr std::size_t maxReferenceBytes = 16u << 20;

bool isChannelList(const std::string& bytes) {
    switch (edit::listFileKind(bytes, bytes.size())) {
        case edit::ListFileKind::Container:
            return true;
        case edit::ListFileKind::RawImage:
            // A binary file the size of an upload is an image; anything else binary goes to the
            // names reader, which names the line it cannot read.
            return !edit::shortImageMessage("", bytes.size());
        case edit::ListFileKind::QnfText:
            return bytes.starts_with('[');
    }
    return false;
}

}  // namespace

ReferenceInput openReference(const std::string& path, std::uint8_t modelCode) {
    const std::string bytes = channeldb::readFileBytes(path, maxReferenceBytes);
    ReferenceInput input;
    if (isChannelList(bytes)) {
        input.list = openChannelList(path, modelCode, std::nullopt);
    } else {
        input.rows = edit::readReferenceText(bytes, path);
    }
    return input;
}

}  // namespace bv3::cli
