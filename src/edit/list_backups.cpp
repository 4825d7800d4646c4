#include "edit/list_backups.h"

#include "safe_write/safe_write.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <span>
#include <string_view>
#include <tuple>

namespace bv3::edit {

namespace {

namespace fs = std::filesystem;

constexpr const char* extension = ".v3q";

std::tm localTime(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    const std::tm* parts = std::localtime(&t);  // the callers run on one thread
    return parts != nullptr ? *parts : std::tm{};
}

// The number of count digits at text[at], or -1 when any is not a digit. ASCII digits only:
// the names are ours, whatever the locale.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

constexpr std::string_view sentMark = "_sent";

// "YYYY-MM-DD_HH-MM-SS_modelM", then "_sent" for a list sent, maybe followed by "-N"; the date
// and time as text.
std::optional<BackupEntry> parseName(const fs::path& path) {
    if (path.extension() != extension) {
        return std::nullopt;
    }
    const std::string stem = path.stem().string();
    static constexpr std::string_view pattern = "0000-00-00_00-00-00_model0";
    if (stem.size() < pattern.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = stem[i] >= '0' && stem[i] <= '9';
        if (pattern[i] == '0' ? !digit : stem[i] != pattern[i]) {
            return std::nullopt;
        }
    }
    const int model = digitsAt(stem, 25, 1);
    if (model > 5) {
        return std::nullopt;
    }
    const std::string when = stem.substr(0, 10) + " " + stem.substr(11, 2) + ":" + stem.substr(14, 2) + ":" +
                             stem.substr(17, 2);
    const bool sent = std::string_view(stem).substr(pattern.size()).starts_with(sentMark);
    return BackupEntry{path.string(), when, static_cast<std::uint8_t>(model), sent};
}

struct MadeBackup {
    BackupEntry entry;
    fs::file_time_type made;
};

// The backups of folder in the order they were made, the last first: by the files' own times,
// and within one time by name (a "-N" of the same second after its first).
std::vector<MadeBackup> backupsByMaking(const std::string& folder) {
    std::vector<MadeBackup> backups;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) {
            continue;
        }
        if (auto entry = parseName(it->path())) {
            const auto made = fs::last_write_time(it->path(), fileError);
            backups.push_back({std::move(*entry), fileError ? fs::file_time_type::min() : made});
        }
    }
    std::sort(backups.begin(), backups.end(), [](const MadeBackup& a, const MadeBackup& b) {
        const auto nameA = fs::path(a.entry.path).filename().string();
        const auto nameB = fs::path(b.entry.path).filename().string();
        return std::make_tuple(a.made, a.entry.when, nameA.size(), nameA) >
               std::make_tuple(b.made, b.entry.when, nameB.size(), nameB);
    });
    return backups;
}

// The time a new backup of folder gets: now, or just after the last backup when the clock
// says otherwise, so that it counts as made last.
fs::file_time_type nextMadeTime(const std::string& folder) {
    const auto now = fs::file_time_type::clock::now();
    const auto backups = backupsByMaking(folder);
    if (backups.empty() || backups.front().made < now) {
        return now;
    }
    // A second: file systems that keep coarse times (two seconds at worst) still order them,
    // and otherwise the names do.
    return backups.front().made + std::chrono::seconds(1);
}

}  // namespace

std::string backupFileName(std::chrono::system_clock::time_point time, std::uint8_t modelCode, BackupKind kind) {
    const std::tm t = localTime(time);
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d_model%u%s%s", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, static_cast<unsigned>(modelCode),
                  kind == BackupKind::Sent ? sentMark.data() : "", extension);
    return name;
}

std::string saveBackup(ChannelList& list, const std::string& folder, std::chrono::system_clock::time_point time,
                       BackupKind kind) {
    fs::create_directories(folder);
    const std::vector<std::uint8_t> bytes = list.containerBytes();
    const std::string name = backupFileName(time, list.modelCode(), kind);
    const std::string stem = fs::path(name).stem().string();
    safewrite::ReplacingFile file((fs::path(folder) / name).string());
    file.write(std::as_bytes(std::span(bytes)));
    file.close();
    std::error_code timeError;  // a file system that keeps no times leaves the order to the names
    fs::last_write_time(file.writingTo(), nextMadeTime(folder), timeError);
    fs::path path = fs::path(folder) / name;
    for (int n = 2; !file.commitAsNew(path); ++n) {
        path = fs::path(folder) / (stem + "-" + std::to_string(n) + extension);
    }
    return path.string();
}

std::vector<BackupEntry> listBackups(const std::string& folder) {
    std::vector<BackupEntry> entries;
    for (MadeBackup& backup : backupsByMaking(folder)) {
        entries.push_back(std::move(backup.entry));
    }
    return entries;
}

std::size_t pruneBackups(const std::string& folder, std::size_t keep, const std::string& justWritten) {
    const auto backups = backupsByMaking(folder);
    if (backups.size() <= keep) {
        return 0;
    }
    std::size_t toRemove = backups.size() - keep;
    std::size_t removed = 0;
    std::error_code sameError;
    // The oldest first, skipping the one just written wherever its time put it.
    for (auto it = backups.rbegin(); it != backups.rend() && toRemove > 0; ++it) {
        if (!justWritten.empty() && fs::equivalent(it->entry.path, justWritten, sameError)) {
            continue;
        }
        --toRemove;
        std::error_code error;
        removed += fs::remove(it->entry.path, error) ? 1 : 0;
    }
    return removed;
}

}  // namespace bv3::edit
