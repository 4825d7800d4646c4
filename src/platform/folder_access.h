#pragma once
// The seam to the system's own answer on whether files can be made in a folder: its
// permissions (POSIX) or its access lists (Windows), which the standard library cannot read.

#include <filesystem>

namespace bv3::platform {

// Whether this process may create files in the existing folder.
bool canCreateFilesIn(const std::filesystem::path& folder) noexcept;

}  // namespace bv3::platform
