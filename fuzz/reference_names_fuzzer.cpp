// The plain-names reader and the choice between names and CSV on any bytes (UTF-8, Latin-1 or
// binary), then the match of what was accepted against a small list.
#include "edit/reference_file.h"
#include "reference_fuzz_helpers.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        bv3::fuzzing::matchAndPlace(bv3::edit::readReferenceNames(text, "fuzz.txt"));
    } catch (const bv3::edit::ReferenceError&) {
    }
    try {
        bv3::fuzzing::matchAndPlace(bv3::edit::readReferenceText(text, "fuzz.txt"));
    } catch (const bv3::edit::ReferenceError&) {
    }
    return 0;
}
