#include "platform/processors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

using bv3::platform::processorsOfQuota;
using bv3::platform::usableProcessors;

// A container's quota is written as "QUOTA PERIOD" in microseconds, "max" for none: only whole
// processors count, never fewer than one, and a text we cannot read limits nothing.
TEST(PlatformProcessors, AQuotaGivesItsWholeProcessors) {
    const struct {
        std::string_view text;
        std::optional<unsigned> processors;
    } cases[] = {
        {"max 100000\n", std::nullopt},  {"200000 100000\n", 2u}, {"150000 100000", 1u},
        {"50000 100000", 1u},            {"400000 100000\n", 4u}, {"-1 100000", std::nullopt},
        {"", std::nullopt},              {"100000", std::nullopt}, {"0 100000", std::nullopt},
        {"100000 0", std::nullopt},      {"2x 100000", std::nullopt}, {"100000 100000 7", std::nullopt},
        {"99999999999999999999 1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(processorsOfQuota(c.text), c.processors);
    }
}

TEST(PlatformProcessors, AtLeastOneAndNoMoreThanTheMachineHas) {
    const unsigned usable = usableProcessors();
    EXPECT_GE(usable, 1u);
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_LE(usable, std::thread::hardware_concurrency());
    }
}

#ifdef __linux__
// A thread tied to one processor (as taskset ties a whole process) is told one, whatever the
// machine has.
TEST(PlatformProcessors, AnAffinityOfOneProcessorGivesOne) {
    unsigned seen = 0;
    std::thread tied([&] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        int first = 0;
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed)) {
            ++first;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        seen = usableProcessors();
    });
    tied.join();
    EXPECT_EQ(seen, 1u);
}
#endif

}  // namespace
