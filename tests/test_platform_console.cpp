// The console seam on Linux: Ctrl-C (SIGINT) is noted while a transfer's guard lives, instead of
// ending the process, and ends it again once the guard is gone.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using bv3::platform::InterruptGuard;

void (*currentHandler())(int) {
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    return now.sa_handler;
}

TEST(ConsoleInterrupt, CtrlCIsNotedWhileTheGuardLivesAndTheOldHandlingComesBackAfter) {
    const auto before = currentHandler();
    {
        InterruptGuard guard;
        EXPECT_FALSE(InterruptGuard::requested());
        std::raise(SIGINT);  // would end the test program without the guard
        EXPECT_TRUE(InterruptGuard::requested());
    }
    EXPECT_EQ(currentHandler(), before);
    // A new guard starts from nothing: an earlier transfer's Ctrl-C does not cancel the next.
    InterruptGuard next;
    EXPECT_FALSE(InterruptGuard::requested());
}

}  // namespace
