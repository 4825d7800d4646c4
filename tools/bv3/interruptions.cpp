#include "bv3/interruptions.h"

#include "safe_write/safe_write.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bv3::cli {

namespace {

namespace fs = std::filesystem;

class Interruptions {
public:
    std::function<void()> listen(std::function<void()> cancel) {
        const std::lock_guard lock(mutex_);
        std::swap(cancel, cancel_);
        return cancel;
    }

    void keep(const fs::path& folder) {
        std::unique_lock lock(mutex_);
        if (ending_) {
            // The clean-up has run and the process is about to end: the folder made meanwhile goes too.
            std::error_code ignored;
            fs::remove_all(folder, ignored);
            lock.unlock();
            for (;;) {
                std::this_thread::sleep_for(std::chrono::hours(1));
            }
        }
        folders_.push_back(folder);
    }

    void release(const fs::path& folder) {
        const std::lock_guard lock(mutex_);
        const auto found = std::find(folders_.begin(), folders_.end(), folder);
        if (found != folders_.end()) {
            folders_.erase(found);
        }
    }

    // Either tells the running transfer, or cleans up and reports that the process must end.
    bool cancelOrCleanUp() {
        const std::lock_guard lock(mutex_);
        if (cancel_) {
            cancel_();
            return false;
        }
        ending_ = true;
        safewrite::removeTemporariesForExit();
        for (const auto& folder : folders_) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
        folders_.clear();
        return true;
    }

private:
    std::mutex mutex_;
    std::function<void()> cancel_;
    std::vector<fs::path> folders_;
    bool ending_ = false;
};

Interruptions& interruptions() {
    static Interruptions instance;
    return instance;
}

void watchSignals(sigset_t set) {
    for (;;) {
        int number = 0;
        if (sigwait(&set, &number) != 0) {
            continue;
        }
        if (interruptions().cancelOrCleanUp()) {
            // Ends the process by the signal itself, as if nothing had caught it.
            ::signal(number, SIG_DFL);
            sigset_t only;
            sigemptyset(&only);
            sigaddset(&only, number);
            pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
            ::raise(number);
        }
    }
}

}  // namespace

void handleInterruptions() {
    // A signal ignored when bv3 started (nohup, a background job of a shell without job
    // control) stays ignored.
    sigset_t taken;
    sigemptyset(&taken);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            sigaddset(&taken, number);
        }
    }
    if (sigisemptyset(&taken) != 0) {
        return;
    }
    pthread_sigmask(SIG_BLOCK, &taken, nullptr);
    std::thread(watchSignals, taken).detach();
}

InterruptListener::InterruptListener(std::function<void()> cancel)
    : previous_(interruptions().listen(std::move(cancel))) {}

InterruptListener::~InterruptListener() {
    interruptions().listen(std::move(previous_));
}

RemovedOnInterrupt::RemovedOnInterrupt(fs::path folder) : folder_(std::move(folder)) {
    interruptions().keep(folder_);
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    interruptions().release(folder_);
}

}  // namespace bv3::cli
