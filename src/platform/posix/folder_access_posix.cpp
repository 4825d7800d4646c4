// access() asks the kernel with the process's own identity: write and search permission.
#include "platform/folder_access.h"

#include <unistd.h>

namespace bv3::platform {

bool canCreateFilesIn(const std::filesystem::path& folder) noexcept {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace bv3::platform
