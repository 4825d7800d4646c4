#include "edit/csv_table.h"

namespace bv3::edit {

char csvSeparatorOf(std::string_view firstLine) {
    bool quoted = false;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    for (const char c : firstLine) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            return ',';
        } else if (!quoted && c == ';') {
            ++semicolons;
        } else if (!quoted && c == '\t') {
            ++tabs;
        }
    }
    if (semicolons == 0 && tabs == 0) {
        return ',';
    }
    return semicolons >= tabs ? ';' : '\t';
}

std::vector<CsvRecord> readCsv(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    std::size_t line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            if (i < n && text[i] == '"') {
                const std::size_t opened = line;
                ++i;
                while (true) {
                    if (i >= n) {
                        throw CsvError(opened, "a quoted field is not closed (a quote is missing)");
                    }
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    line += text[i] == '\n' ? 1 : 0;
                    field += text[i++];
                }
                if (i < n && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    throw CsvError(line, "text after the closing quote of a field (a quote inside a field must be "
                                         "doubled)");
                }
            } else {
                while (i < n && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    field += text[i++];
                }
            }
            record.fields.push_back(std::move(field));
            field.clear();
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            // A line end or the end of the text ends the record.
            if (i < n && text[i] == '\r') {
                ++i;
            }
            if (i < n && text[i] == '\n') {
                ++i;
            }
            ++line;
            recordEnded = true;
        }
        const bool blank = record.fields.size() == 1 && record.fields.front().empty();
        if (!blank) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

}  // namespace bv3::edit
