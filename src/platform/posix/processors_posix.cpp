// The processors of the calling thread's affinity mask (the process's, unless a thread changed
// its own), bounded by the CPU quota of the cgroup the process runs in and of every cgroup above
// it, cgroup v2 ("cpu.max") or v1 ("cpu.cfs_quota_us" over "cpu.cfs_period_us").
#include "platform/processors.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace bv3::platform {

namespace {

unsigned affinityProcessors() noexcept {
    // A mask large enough for any machine the kernel supports; the fixed cpu_set_t holds 1024.
    for (int size = 1024; size <= 65536; size *= 4) {
        cpu_set_t* set = CPU_ALLOC(static_cast<std::size_t>(size));
        if (set == nullptr) {
            break;
        }
        const std::size_t bytes = CPU_ALLOC_SIZE(static_cast<std::size_t>(size));
        CPU_ZERO_S(bytes, set);
        const int got = sched_getaffinity(0, bytes, set);
        const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (got == 0) {
            return static_cast<unsigned>(std::max(count, 1));
        }
        if (errno != EINVAL) {
            break;
        }
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tightest quota in folder and its parents up to root (a limit above the process's own
// cgroup holds for it too).
std::optional<unsigned> tightestQuota(const std::string& root, std::string folder, bool v2) {
    std::optional<unsigned> tightest;
    while (true) {
        std::optional<unsigned> here;
        const std::string at = root + folder;
        if (v2) {
            here = processorsOfQuota(fileText(at + "/cpu.max"));
        } else {
            std::string quota = fileText(at + "/cpu.cfs_quota_us");
            const std::string period = fileText(at + "/cpu.cfs_period_us");
            here = processorsOfQuota(quota.substr(0, quota.find('\n')) + " " + period);
        }
        if (here) {
            tightest = std::min(tightest.value_or(*here), *here);
        }
        if (folder.empty() || folder == "/") {
            return tightest;
        }
        const std::size_t parent = folder.find_last_of('/');
        folder.erase(parent == std::string::npos ? 0 : parent);
    }
}

std::optional<unsigned> quotaProcessors() {
    std::istringstream lines(fileText("/proc/self/cgroup"));
    std::optional<unsigned> tightest;
    std::string line;
    while (std::getline(lines, line)) {
        // "ID:CONTROLLERS:PATH"; cgroup v2's line is "0::PATH".
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        std::optional<unsigned> found;
        if (controllers.empty()) {
            found = tightestQuota("/sys/fs/cgroup", path, true);
        } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
            found = tightestQuota("/sys/fs/cgroup/" + controllers, path, false);
            if (!found) {
                found = tightestQuota("/sys/fs/cgroup/cpu", path, false);
            }
        }
        if (found) {
            tightest = std::min(tightest.value_or(*found), *found);
        }
    }
    return tightest;
}

}  // namespace

unsigned usableProcessors() noexcept {
    const unsigned affinity = affinityProcessors();
    try {
        const std::optional<unsigned> quota = quotaProcessors();
        return quota ? std::max(1u, std::min(affinity, *quota)) : affinity;
    } catch (...) {
        return affinity;  // a quota that cannot be read limits nothing we know of
    }
}

}  // namespace bv3::platform
