#include "edit/reference_file.h"

#include "edit/csv_table.h"
#include "edit/receiver_text.h"
#include "edit/service_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace bv3::edit {

namespace {

constexpr std::array<std::string_view, 5> wordColumns{"svcWordA", "svcWordB", "svcWordC", "svcWordD", "svcWordG"};
constexpr std::array<std::string_view, 7> tsColumns{"tsWordC", "tsLongA", "tsLongB", "tsByteA",
                                                    "tsByteB", "tsWordA", "tsWordB"};

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (byte >= 0xC2 && byte <= 0xDF) {
            extra = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            extra = 2;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            extra = 3;
        } else if (byte >= 0x80) {
            return false;
        }
        if (text.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// The text as UTF-8 without a byte order mark: a file that is not valid UTF-8 is taken as the
// Windows code page spreadsheets and older tools write.
std::string asUtf8(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return validUtf8(text) ? std::string(text) : utf8FromReceiverText(text);
}

[[noreturn]] void refuse(const std::string& path, std::size_t line, const std::string& reason) {
    throw ReferenceError(path + ": line " + std::to_string(line) + ": " + reason);
}

std::string firstLineOf(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// Column positions by their lowered header names.
struct Columns {
    std::optional<std::size_t> name, kind;
    std::array<std::optional<std::size_t>, 5> words{};
    std::array<std::optional<std::size_t>, 7> ts{};
};

Columns columnsOf(const std::vector<std::string>& header) {
    Columns c;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string h = lowered(trimmed(header[i]));
        auto take = [&](std::optional<std::size_t>& slot) {
            if (!slot) {
                slot = i;
            }
        };
        if (h == "name") {
            take(c.name);
        } else if (h == "kind") {
            take(c.kind);
        }
        for (std::size_t k = 0; k < wordColumns.size(); ++k) {
            if (h == lowered(wordColumns[k])) take(c.words[k]);
        }
        for (std::size_t k = 0; k < tsColumns.size(); ++k) {
            if (h == lowered(tsColumns[k])) take(c.ts[k]);
        }
    }
    return c;
}

const std::string& fieldAt(const CsvRecord& record, std::optional<std::size_t> column) {
    static const std::string none;
    return column && *column < record.fields.size() ? record.fields[*column] : none;
}

std::optional<std::uint32_t> numberAt(const CsvRecord& record, std::optional<std::size_t> column,
                                      std::string_view columnName, std::uint32_t max, const std::string& path) {
    const std::string text = trimmed(fieldAt(record, column));
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > max) {
        refuse(path, record.line,
               "column " + std::string(columnName) + " holds \"" + text + "\", not a number from 0 to " +
                   std::to_string(max));
    }
    return value;
}

// All the columns of a set, or none: a row with some of its numbers deleted identifies nothing.
template <std::size_t N, class Value>
std::optional<std::array<Value, N>> numbersAt(const CsvRecord& record, const std::array<std::optional<std::size_t>, N>& columns,
                                              const std::array<std::string_view, N>& names, const std::string& path) {
    std::array<Value, N> values{};
    for (std::size_t k = 0; k < N; ++k) {
        const auto value = numberAt(record, columns[k], names[k], std::numeric_limits<Value>::max(), path);
        if (!value) {
            return std::nullopt;
        }
        values[k] = static_cast<Value>(*value);
    }
    return values;
}

}  // namespace

std::vector<ReferenceRow> readReferenceCsv(std::string_view raw, const std::string& path) {
    const std::string text = asUtf8(raw);
    std::vector<CsvRecord> records;
    try {
        records = readCsv(text, csvSeparatorOf(firstLineOf(text)));
    } catch (const CsvError& e) {
        refuse(path, e.line(), e.what());
    }
    if (records.empty()) {
        throw ReferenceError(path + ": the file is empty: a reference needs a header row with a name column");
    }
    const CsvRecord& header = records.front();
    const Columns columns = columnsOf(header.fields);
    if (!columns.name) {
        refuse(path, header.line, "the header names no \"name\" column (is it a table of another program?)");
    }
    std::vector<ReferenceRow> rows;
    rows.reserve(records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() > header.fields.size()) {
            refuse(path, record.line,
                   "the row has " + std::to_string(record.fields.size()) + " fields, the header only " +
                       std::to_string(header.fields.size()));
        }
        ReferenceRow row;
        row.line = record.line;
        row.name = trimmed(fieldAt(record, columns.name));
        const std::string kind = lowered(trimmed(fieldAt(record, columns.kind)));
        if (kind == "video" || kind == "audio") {
            row.group = kind == "video" ? 0 : 1;
        } else if (!kind.empty()) {
            refuse(path, record.line, "kind \"" + kind + "\" is neither video nor audio");
        }
        row.words = numbersAt<5, std::uint16_t>(record, columns.words, wordColumns, path);
        row.ts = numbersAt<7, std::uint32_t>(record, columns.ts, tsColumns, path);
        if (row.name.empty() && !row.words) {
            continue;  // a row emptied in the spreadsheet names nothing
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ReferenceRow> readReferenceNames(std::string_view raw, const std::string& path) {
    const std::string text = asUtf8(raw);
    std::vector<ReferenceRow> rows;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++line;
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view content(text.data() + start, end - start);
        start = end + 1;
        if (content.ends_with('\r')) {
            content.remove_suffix(1);
        }
        const auto control = std::find_if(content.begin(), content.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && c != '\t') || byte == 0x7F;
        });
        if (control != content.end()) {
            refuse(path, line, "control characters: a binary file, not a list of names");
        }
        std::string name = trimmed(content);
        if (name.empty() || name.starts_with('#')) {
            continue;
        }
        rows.push_back(ReferenceRow{line, std::move(name), std::nullopt, std::nullopt, std::nullopt});
    }
    return rows;
}

std::vector<ReferenceRow> readReferenceText(std::string_view text, const std::string& path) {
    if (lowered(path).ends_with(".csv")) {
        return readReferenceCsv(text, path);
    }
    const std::string first = firstLineOf(asUtf8(text));
    // Only a header decides: a first line with a name column is a CSV; a name holding a comma
    // or two is still a name.
    std::vector<CsvRecord> header;
    try {
        header = readCsv(first, csvSeparatorOf(first));
    } catch (const CsvError&) {
        return readReferenceNames(text, path);
    }
    if (!header.empty()) {
        if (columnsOf(header.front().fields).name) {
            return readReferenceCsv(text, path);
        }
        if (header.front().fields.size() >= 3 && first.find('\0') == std::string::npos) {
            refuse(path, 1, "a table without a \"name\" column (is it a table of another program?)");
        }
    }
    return readReferenceNames(text, path);
}

std::vector<ReferenceRow> referenceRowsOf(const channeldb::ChannelDatabase& db) {
    std::vector<ReferenceRow> rows;
    rows.reserve(db.serviceCount());
    for (std::size_t r = 0; r < db.serviceCount(); ++r) {
        const auto& s = db.services[r];
        rows.push_back(ReferenceRow{r + 1, utf8FromReceiverText(s.svcName), static_cast<std::uint8_t>(s.serviceKind == 0 ? 0 : 1),
                                    serviceWordsOf(s), tsNumbersOf(db, s)});
    }
    return rows;
}

}  // namespace bv3::edit
