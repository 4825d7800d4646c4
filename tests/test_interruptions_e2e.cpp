// bv3 ended by Ctrl-C or SIGTERM in the middle of its work: the file it was replacing stays as
// it was, and neither its partial files (".part-*") nor its private folders in the temporary
// folder are left behind.
#include "sim_process.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

namespace bv3::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool holdsPartialFile(const fs::path& folder) {
    const auto names = entries(folder);
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.find(".part-") != n.npos; });
}

// Bytes that compress slowly enough to be interrupted on any machine: words of a small
// vocabulary in a random order, some megabytes of them.
Bytes slowToCompress(std::size_t size) {
    static const char* const words[] = {"Lumen ", "Orbis ", "Kestrel ", "Radio ", "News ", "Kids ", "HD ", "Sport "};
    std::mt19937 random(7);
    Bytes bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        for (const char* c = words[random() % 8]; *c != '\0'; ++c) {
            bytes.push_back(static_cast<std::uint8_t>(*c));
        }
        bytes.push_back(static_cast<std::uint8_t>(random()));
    }
    bytes.resize(size);
    return bytes;
}

class InterruptionTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("bv3-interrupt-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(directory_);
        fs::create_directories(directory_ / "tmp");
        // bv3's private folders go here, where the test can see that none is left.
        const char* previous = std::getenv("TMPDIR");
        previousTmp_ = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("TMPDIR", (directory_ / "tmp").c_str(), 1);
    }
    void TearDown() override {
        if (previousTmp_) {
            ::setenv("TMPDIR", previousTmp_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        fs::remove_all(directory_);
    }
    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    ChildProcess bv3(std::vector<std::string> args) {
        args.insert(args.begin(), binary("bv3"));
        return ChildProcess(std::move(args), path("bv3-" + std::to_string(step_++)), directory_.string());
    }
    void expectNothingLeft() const {
        EXPECT_FALSE(holdsPartialFile(directory_)) << "a partial file was left";
        EXPECT_TRUE(entries(directory_ / "tmp").empty()) << "a private folder was left: " << entries(directory_ / "tmp")[0];
    }

    fs::path directory_;
    std::optional<std::string> previousTmp_;
    int step_ = 0;
};

TEST_P(InterruptionTest, AnUploadKeepsTheEarlierImage) {
    const Bytes earlier = slowToCompress(401408);  // a complete image of an earlier upload
    writeBytes(path("prev.raw"), earlier);
    // The receiver stops half-way and says nothing for longer than the test runs.
    Simulator sim(path("sim"), {"--silence-after", "200000", "--silence-ms", "600000"});
    ChildProcess upload = bv3({"upload", path("prev.raw"), "--port", sim.device(), "--timeout", "0", "--progress"});
    // Interrupted while the memory arrives, as a person would press Ctrl-C.
    ASSERT_TRUE(waitUntil([&] { return upload.standardError().find('%') != std::string::npos; }))
        << upload.standardError();
    ASSERT_TRUE(holdsPartialFile(directory_));
    upload.signal(GetParam());
    const int status = upload.wait(60s);
    EXPECT_EQ(status, 1) << upload.standardError();
    EXPECT_NE(upload.standardError().find("cancelled"), std::string::npos) << upload.standardError();
    EXPECT_TRUE(readBytes(path("prev.raw")) == earlier) << "the earlier image was changed";
    expectNothingLeft();
}

TEST_P(InterruptionTest, CompressionAndDecompressionKeepTheEarlierFile) {
    writeBytes(path("big.bin"), slowToCompress(24 * 1024 * 1024));
    ChildProcess prepare = bv3({"compress", path("big.bin"), path("big.lzh"), "--quiet"});
    ASSERT_EQ(prepare.wait(600s), 0) << prepare.standardError();
    for (const char* command : {"compress", "decompress"}) {
        SCOPED_TRACE(command);
        const std::string input = std::string(command) == "compress" ? path("big.bin") : path("big.lzh");
        writeBytes(path("out"), Bytes{'e', 'a', 'r', 'l', 'i', 'e', 'r'});
        ChildProcess running = bv3({command, input, path("out"), "--quiet"});
        ASSERT_TRUE(waitUntil([&] { return holdsPartialFile(directory_); }));
        running.signal(GetParam());
        const int status = running.wait(120s);
        EXPECT_EQ(status, 128 + GetParam()) << running.standardError();
        EXPECT_TRUE(readBytes(path("out")) == (Bytes{'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
        expectNothingLeft();
    }
}

TEST_P(InterruptionTest, ASendWaitingForTheReceiverLeavesNoBuildBehind) {
    // A line nobody answers on: the send waits for the receiver's requests.
    int controller = -1;
    int device = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&controller, &device, name, nullptr, nullptr), 0);
    ChildProcess send = bv3({"send", std::string(BV3_SOURCE_DIR) + "/samples/channels.qnf", "--port", name, "--model",
                             "4", "--variant", "3", "--timeout", "0"});
    EXPECT_TRUE(waitUntil([&] { return send.standardError().find("waiting for its requests") != std::string::npos; }))
        << send.standardError();
    EXPECT_FALSE(entries(directory_ / "tmp").empty()) << "the build's folder is not where the test looks";
    send.signal(GetParam());
    // Cancelled as a transfer (1), or ended by the signal itself when it came just before the
    // transfer began to listen for it: either way nothing may be left.
    const int status = send.wait(60s);
    EXPECT_TRUE(status == 1 || status == 128 + GetParam()) << status << send.standardError();
    expectNothingLeft();
    ::close(controller);
    ::close(device);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptionTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "SIGINT" : "SIGTERM"; });

}  // namespace
}  // namespace bv3::testing
