// Windows decides by the folder's access list, which no attribute shows: the one sure answer
// is to create a file there. The probe is removed by the system when its handle closes.
#include "platform/folder_access.h"
#include "platform/win32/windows_api.h"

#include <string>

namespace bv3::platform {

bool canCreateFilesIn(const std::filesystem::path& folder) noexcept {
    try {
        const auto probe = folder / (L".bv3-probe-" + std::to_wstring(::GetCurrentProcessId()));
        const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                          nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        ::CloseHandle(file);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace bv3::platform
