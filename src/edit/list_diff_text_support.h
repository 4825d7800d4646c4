#pragma once
// Texts shared by the report and the JSON of a list comparison.

#include "edit/receiver_text.h"

#include <string>
#include <string_view>

namespace bv3::edit::difftext {

// The lists' names are in the receiver's character set, shown as the editor shows them.
inline std::string utf8(std::string_view name) {
    return utf8FromReceiverText(name);
}

inline std::string quote(std::string_view name) {
    return "\"" + utf8(name) + "\"";
}

}  // namespace bv3::edit::difftext
