#pragma once
// The order of names as a person reads them, the same under every locale: case is ignored
// (of every letter of the receiver's character set, not only A to Z) and a run of digits
// counts by its value, so "Channel 2" comes before "Channel 10" and "alpha, Bravo, Ibiza"
// stay in that order under a Turkish locale too. The C library's tolower is not used: it
// follows the host's locale, which a Turkish one makes leave 'I' as it is.

#include <string>
#include <string_view>

namespace bv3::edit {

// The name's Windows-1252 bytes with every capital letter replaced by its small one.
std::string caseFoldedName(std::string_view name);

// Whether a comes before b. Names that differ only in case (or in leading zeros) are equal.
bool nameLess(std::string_view a, std::string_view b);

// The same order on names already passed through caseFoldedName, for sorting many names
// whose keys are folded once.
bool foldedNameLess(std::string_view a, std::string_view b);

}  // namespace bv3::edit
