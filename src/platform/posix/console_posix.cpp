// SIGINT behind the interrupt guard; isatty() for the terminal.
#include "platform/console.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace bv3::platform {

namespace {

std::atomic<bool> interrupted{false};
void (*previousHandler)(int) = SIG_DFL;

extern "C" void onInterrupt(int) {
    interrupted = true;
}

}  // namespace

bool errorOutputIsTerminal() noexcept {
    return ::isatty(STDERR_FILENO) == 1;
}

void prepareConsole() noexcept {}

InterruptGuard::InterruptGuard() {
    interrupted = false;
    previousHandler = std::signal(SIGINT, onInterrupt);
}

InterruptGuard::~InterruptGuard() {
    std::signal(SIGINT, previousHandler);
}

bool InterruptGuard::requested() noexcept {
    return interrupted;
}

}  // namespace bv3::platform
