// The processors of the process's affinity mask (in its processor group). A job object's CPU
// rate limit is not counted: it caps time, not processors.
#include "platform/processors.h"

#include "platform/win32/windows_api.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

namespace bv3::platform {

unsigned usableProcessors() noexcept {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0 || process == 0) {
        return std::max(std::thread::hardware_concurrency(), 1u);
    }
    return static_cast<unsigned>(std::popcount(static_cast<std::uintptr_t>(process)));
}

}  // namespace bv3::platform
