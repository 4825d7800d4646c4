#pragma once
// Ctrl-C, SIGTERM and a closed terminal (SIGHUP) end bv3 without leaving anything of its own
// behind: the partial files of its safe writes (an upload's or a compression's ".part-*"), and
// its private folders in the temporary folder (a build's "bv3-build-*"). A file that was there
// before stays as it was. While a transfer runs, the signal cancels it instead, as its dialog's
// Cancel does, and the command ends through its own clean-up.
//
// The signals are taken by a thread of their own (they are blocked in every other thread), so
// the clean-up runs as ordinary code, not in a signal handler; the process then ends by the
// same signal, with the status a shell expects of it.

#include <filesystem>
#include <functional>

namespace bv3::cli {

// Takes the signals for the whole process. Call first in main, before any other thread starts.
void handleInterruptions();

// While alive, a signal calls cancel (on the signals' thread) instead of ending the process.
class InterruptListener {
public:
    explicit InterruptListener(std::function<void()> cancel);
    ~InterruptListener();
    InterruptListener(const InterruptListener&) = delete;
    InterruptListener& operator=(const InterruptListener&) = delete;

private:
    std::function<void()> previous_;
};

// While alive, a signal that ends the process removes the folder with everything in it.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(std::filesystem::path folder);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace bv3::cli
