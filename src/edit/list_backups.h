#pragma once
// Backups of the lists received from the receiver: compressed lists (.v3q, as the editor saves
// them) in one folder, named by the date and time they were received and the receiver model
// ("2026-12-11_03-45-12_model4.v3q"), so that a backup tells when it came and its model without
// being opened. A list sent to the receiver is kept beside them, marked by "_sent" after the
// model ("2026-12-11_03-46-02_model4_sent.v3q"), so that what the receiver changed on its own
// since can be told. Nothing else is written into the folder.
//
// The order in which backups were made is kept by the files' own times, not by the names: a
// clock set back (a flat battery, a wrong time zone) would name a new backup as older than
// those before it, and pruning by name would delete the one just received. Each backup's
// modification time is made later than every other backup's in the folder, whatever the
// clock says, so the files' times count the backups in the order they came.

#include "edit/channel_list.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bv3::edit {

struct BackupEntry {
    std::string path;
    std::string when;  // "2026-12-11 03:45:12", local time
    std::uint8_t modelCode = 0;
    bool sent = false;  // a list sent to the receiver, not one received from it
};

enum class BackupKind : std::uint8_t { Received, Sent };

// The file name of a backup received at time (local time) from a receiver of modelCode.
std::string backupFileName(std::chrono::system_clock::time_point time, std::uint8_t modelCode,
                           BackupKind kind = BackupKind::Received);

// Saves list as a compressed list into folder (made if missing) under backupFileName, or with
// "-2", "-3" ... before the extension when a backup of the same second exists. The name is
// claimed in one step with the file's placing, so two processes backing up in the same second
// (the editor and bv3 send) each keep their own file. Returns the path.
// Throws safewrite::SafeWriteError or std::filesystem::filesystem_error naming the folder.
std::string saveBackup(ChannelList& list, const std::string& folder,
                       std::chrono::system_clock::time_point time = std::chrono::system_clock::now(),
                       BackupKind kind = BackupKind::Received);

// The backups in folder, the last made first; files of other names are not backups and not
// listed.
std::vector<BackupEntry> listBackups(const std::string& folder);

// Removes all but the keep backups made last, and never justWritten (the path saveBackup
// returned), whatever the files' times say. Removes at most as many as there are beyond keep.
// Returns how many went.
std::size_t pruneBackups(const std::string& folder, std::size_t keep, const std::string& justWritten = {});

}  // namespace bv3::edit
