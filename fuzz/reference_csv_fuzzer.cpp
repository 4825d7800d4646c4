// The reference CSV reader on any bytes (as a spreadsheet may give a table back: any separator,
// quotes, line ends, encodings), then the match of what it accepted against a small list.
#include "edit/csv_table.h"
#include "edit/reference_file.h"
#include "reference_fuzz_helpers.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)bv3::edit::readCsv(text, bv3::edit::csvSeparatorOf(text.substr(0, text.find('\n'))));
    } catch (const bv3::edit::CsvError&) {
    }
    try {
        bv3::fuzzing::matchAndPlace(bv3::edit::readReferenceCsv(text, "fuzz.csv"));
    } catch (const bv3::edit::ReferenceError&) {
    }
    return 0;
}
