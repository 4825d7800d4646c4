#pragma once
// Reading a CSV table as spreadsheets write it (RFC 4180 and its common dialects): fields
// separated by commas, or by semicolons or tabs where the header row uses those instead;
// quoted fields may hold separators, doubled quotes and line breaks; lines end in CRLF or LF.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bv3::edit {

struct CsvRecord {
    std::size_t line = 0;  // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// A table that cannot be read: line from 1, reason in words.
class CsvError : public std::runtime_error {
public:
    CsvError(std::size_t line, const std::string& reason)
        : std::runtime_error(reason), line_(line) {}
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// The separator the header line uses: a comma, unless the line holds none outside quotes
// and a semicolon or a tab instead.
char csvSeparatorOf(std::string_view firstLine);

// Every record, blank lines left out. Throws CsvError for a quote left open at the end of the
// text, or text after a closing quote other than a separator or a line end.
std::vector<CsvRecord> readCsv(std::string_view text, char separator);

}  // namespace bv3::edit
