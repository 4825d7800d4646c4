#pragma once
// The seam to the processors this process may really run on. The standard library's
// hardware_concurrency counts the machine's processors, not the ones the process is allowed:
// a CPU affinity mask (taskset, a job object) or a container's CPU quota gives it fewer, and
// a second worker thread on a single allowed processor only adds switching to the work.

#include <optional>
#include <string_view>

namespace bv3::platform {

// How many whole processors the process may use at once: its affinity mask's processors,
// bounded by a CPU quota where the system has one; at least 1.
unsigned usableProcessors() noexcept;

// The whole processors a CPU quota in the form of a cgroup's "cpu.max" ("QUOTA PERIOD" in
// microseconds, or "max PERIOD" for none) allows, at least 1; nothing when it sets no limit
// or cannot be read.
std::optional<unsigned> processorsOfQuota(std::string_view cpuMax) noexcept;

}  // namespace bv3::platform
