#include "edit/list_file_kind.h"

#include "channeldb/conversion_error.h"
#include "channeldb/file_input.h"
#include "channeldb/qnf_scanner.h"
#include "channeldb/uploaded_image.h"
#include "compress/container.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace bv3::edit {

namespace {

// A channel list is far below this even at full capacity; a container that claims more is
// not one of ours, and restoring it would only fill memory.
constexpr std::size_t largestListText = 16u << 20;

std::optional<std::uintmax_t> sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional<std::uintmax_t>(size);
}

// A list's first bytes are its header line (ASCII), and Ctrl-Z may end a text. An upload
// stores every byte complemented, so it begins with bytes above 0x7F: those are no text here.
bool textByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x20 && b < 0x7F) || b == '\t' || b == '\r' || b == '\n' || b == 0x1A;
}

}  // namespace

ListFileKind listFileKind(const std::string& path) {
    std::string head;
    try {
        head = channeldb::readFileBytes(path, 32);
    } catch (const std::exception&) {
        return ListFileKind::QnfText;
    }
    const auto size = sizeOf(path);
    return listFileKind(head, size.value_or(head.size()));
}

ListFileKind listFileKind(std::string_view head, std::uintmax_t size) {
    head = head.substr(0, std::min<std::size_t>(head.size(), 32));
    if (compress::startsAsContainer(head)) {
        return ListFileKind::Container;
    }
    if (head.starts_with(channeldb::qnfHeaderLine)) {
        return ListFileKind::QnfText;
    }
    if (size == channeldb::uploadedImageSize) {
        return ListFileKind::RawImage;
    }
    if (head.empty() || std::all_of(head.begin(), head.end(), textByte)) {
        return ListFileKind::QnfText;
    }
    return ListFileKind::RawImage;
}

std::string containerListText(std::string_view file, const std::string& path) {
    if (const auto header = compress::readContainerHeader(file)) {
        const auto size = static_cast<std::uint32_t>(header->uncompressedSize);
        if (size > largestListText) {
            throw channeldb::ConversionError("cannot read '" + path + "': the container says it holds " +
                                                 std::to_string(size) + " bytes, more than any channel list",
                                             path);
        }
    }
    std::vector<std::uint8_t> text;
    try {
        text = compress::decodeContainer(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    } catch (const std::exception& failure) {
        throw channeldb::ConversionError("cannot read '" + path + "': " + failure.what(), path);
    }
    return std::string(text.begin(), text.end());
}

std::optional<std::string> shortImageMessage(const std::string& path) {
    const auto size = sizeOf(path);
    if (!size) {
        return std::nullopt;
    }
    return shortImageMessage(path, *size);
}

std::optional<std::string> shortImageMessage(const std::string& path, std::uintmax_t size) {
    if (size >= channeldb::uploadedImageSize) {
        return std::nullopt;
    }
    return "\"" + path + "\" holds " + std::to_string(size) + " bytes, but an upload from the receiver holds " +
           std::to_string(channeldb::uploadedImageSize) + ": the image is cut short and is not opened";
}

}  // namespace bv3::edit
