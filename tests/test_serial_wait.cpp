// The POSIX port's event wait and its status snapshot, driven directly over a pseudo-terminal:
// which bytes a report is about, and that bytes arriving after it are never lost.
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "platform/serial_port.h"
#include "platform/waitable_event.h"
#include "serial_test_support.h"

namespace bv3::platform {
namespace {

using namespace std::chrono_literals;
using serial::testing::PtyPair;

// Waits until the terminal's input queue holds `count` bytes (the pseudo-terminal hands a
// write on to the other side a moment later).
bool queueHolds(const PtyPair& pty, int count) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
        int queued = 0;
        if (::ioctl(pty.slave(), FIONREAD, &queued) == 0 && queued >= count) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
}

// One wait, bounded: a wait that never returns is cancelled and reported as no events.
PortEvents boundedWait(SerialPort& port, WaitableEvent& cancel) {
    auto waiting = std::async(std::launch::async, [&] { return port.wait(cancel); });
    if (waiting.wait_for(10s) != std::future_status::ready) {
        cancel.set();
    }
    const WaitResult result = waiting.get();
    cancel.reset();
    return result.status == WaitResult::Status::events ? result.events : PortEvents{};
}

std::uint32_t inputCount(SerialPort& port) {
    PortStatus status;
    EXPECT_EQ(port.takeStatus(status), 0);
    return status.inputCount;
}

std::vector<std::uint8_t> readSome(SerialPort& port, std::size_t count) {
    std::vector<std::uint8_t> buffer(count);
    const IoResult got = port.read(buffer, 0);
    buffer.resize(got.count);
    return buffer;
}

TEST(SerialPortWait, AReportsStatusCountsItsOwnBytesAndLaterOnesAreTheNextNews) {
    PtyPair pty;
    const auto port = openSerialPort(pty.path());
    ASSERT_EQ(port->watch({PortEvent::inputAvailable}), 0);
    WaitableEvent cancel(true, false);

    // Outside a report the status counts the queue as it is.
    pty.send({1, 2, 3});
    ASSERT_TRUE(queueHolds(pty, 3));
    EXPECT_EQ(inputCount(*port), 3u);

    ASSERT_TRUE(boundedWait(*port, cancel).has(PortEvent::inputAvailable));
    // Two more arrive before the report's notification looks: it is told of the three it was
    // made for, and the two are not lost.
    pty.send({4, 5});
    ASSERT_TRUE(queueHolds(pty, 5));
    EXPECT_EQ(inputCount(*port), 3u);
    EXPECT_EQ(readSome(*port, 3), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(inputCount(*port), 0u);

    ASSERT_TRUE(boundedWait(*port, cancel).has(PortEvent::inputAvailable));
    EXPECT_EQ(inputCount(*port), 2u);
    EXPECT_EQ(readSome(*port, 8), (std::vector<std::uint8_t>{4, 5}));
}

TEST(SerialPortWait, BytesLeftUnreadAreNotNewsButBytesAfterThemAre) {
    PtyPair pty;
    const auto port = openSerialPort(pty.path());
    ASSERT_EQ(port->watch({PortEvent::inputAvailable}), 0);
    WaitableEvent cancel(true, false);

    pty.send({7, 8});
    ASSERT_TRUE(queueHolds(pty, 2));
    ASSERT_TRUE(boundedWait(*port, cancel).has(PortEvent::inputAvailable));
    EXPECT_EQ(readSome(*port, 1), std::vector<std::uint8_t>{7});
    // One reported byte stays unread; the next report must come from new input only.
    auto next = std::async(std::launch::async, [&] { return port->wait(cancel); });
    EXPECT_EQ(next.wait_for(100ms), std::future_status::timeout);
    pty.send({9});
    if (next.wait_for(10s) != std::future_status::ready) {
        cancel.set();
    }
    EXPECT_TRUE(next.get().events.has(PortEvent::inputAvailable));
    EXPECT_EQ(inputCount(*port), 2u);
    EXPECT_EQ(readSome(*port, 8), (std::vector<std::uint8_t>{8, 9}));
}

}  // namespace
}  // namespace bv3::platform
