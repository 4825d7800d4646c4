#pragma once
// What kind of channel-list file a path holds, told by its size and its first bytes, so that
// each goes to the reader that understands it and a refusal gives the real reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bv3::edit {

enum class ListFileKind : std::uint8_t { QnfText, Container, RawImage };

// The one rule every reader of lists follows (the commands, the editor, the list loader): a
// container by its identification ("!HZL", "WRZL"); text when it starts with the list's header
// line; a receiver image when the file has the size an upload leaves; text when its first 32
// bytes are printable ASCII, TAB, CR, LF or Ctrl-Z (a text with a wrong header still goes
// to the text reader, whose message says what is wrong); any other content is taken for an
// image (a short one is then refused with its size). A file that cannot be read, or an empty
// one, counts as text: the text reader names the file and the reason.
ListFileKind listFileKind(const std::string& path);
// The same over bytes already read: head holds the file's first bytes (or all of them), size
// its whole length.
ListFileKind listFileKind(std::string_view head, std::uintmax_t size);

// The text a compressed list holds. Refuses, with a ConversionError naming the file, a
// container that claims more than any channel list holds and one that is damaged or cut short.
std::string containerListText(std::string_view file, const std::string& path);

// The refusal of an image shorter than an upload ("FILE" holds N bytes, but an upload from the
// receiver holds 401408: ...), or none when the file is as long as an upload or longer. The
// reader would take the missing part for erased memory, and the list read from it, sent back,
// would wipe the receiver's channels.
std::optional<std::string> shortImageMessage(const std::string& path);
std::optional<std::string> shortImageMessage(const std::string& path, std::uintmax_t size);

}  // namespace bv3::edit
