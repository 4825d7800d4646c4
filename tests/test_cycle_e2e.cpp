// The editor's whole cycle against the simulated receiver, through libBV3Dll.so loaded at run
// time by bv3-host (nothing here links the library): UploadData, RawToQnf, an edit of the
// list, QnfToQDF, DownloadData, UploadData and RawToQnf again must give the edited list back,
// for every receiver model. One simulator process serves the three transfers.
#include "sim_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace bv3::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* variant = "3";
constexpr const char* headerId = "0xABCDE123";

std::string readText(const std::string& path) {
    const auto bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A QNF list as its lines (CR LF taken off) with the sections found by their tags.
class QnfText {
public:
    explicit QnfText(const std::string& text) {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                throw std::runtime_error("a QNF line without CR LF");
            }
            lines_.push_back(text.substr(start, end - start));
            start = end + 2;
        }
    }
    std::string text() const {
        std::string out;
        for (const auto& line : lines_) {
            out += line + "\r\n";
        }
        return out;
    }

    // The index of the first line of a section's data, and one past its last.
    std::pair<std::size_t, std::size_t> section(const std::string& tag) const {
        std::size_t i = 0;
        while (i < lines_.size() && lines_[i] != "[" + tag + "]") {
            ++i;
        }
        if (i == lines_.size()) {
            throw std::runtime_error("no section " + tag);
        }
        std::size_t end = i + 1;
        while (end < lines_.size() && !lines_[end].starts_with("[")) {
            ++end;
        }
        return {i + 1, end};
    }
    std::size_t count(const std::string& tag) const {
        const auto [begin, end] = section(tag);
        return end - begin;
    }
    std::vector<std::string>& lines() { return lines_; }

    static std::vector<std::string> columns(const std::string& line) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            out.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) {
                return out;
            }
            start = tab + 1;
        }
    }
    static std::string join(const std::vector<std::string>& columns) {
        std::string out;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out += (i == 0 ? "" : "\t") + columns[i];
        }
        return out;
    }

    // The row of the service with this name, counted from the section's first line.
    std::size_t serviceLine(const std::string& name) const {
        const auto [begin, end] = section("SERVICE");
        for (std::size_t i = begin; i < end; ++i) {
            if (columns(lines_[i]).at(12) == name) {
                return i;
            }
        }
        throw std::runtime_error("no service " + name);
    }

private:
    std::vector<std::string> lines_;
};

// Qt's notes about the session (no XDG_RUNTIME_DIR in a bare test environment) are not errors.
// The sample holds favourite lists 1..3, channel numbers and 0..15 values, which some models
// do not keep; bv3 says so in one warning line each when it lays the sample out for them. That
// is expected here.
bool isExpectedNote(const std::string& line) {
    return line.starts_with("QStandardPaths: ") ||
           (line.starts_with("bv3: warning: ") &&
            (line.find("favourite list") != std::string::npos || line.find(" keeps no ") != std::string::npos));
}

std::string withoutToolkitNotes(const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!isExpectedNote(line)) {
            out += line + "\n";
        }
    }
    return out;
}

// Service columns: 0 kind, 1..5 numbers, 6 antenna, 7..9 flags, 10 TS row, 11 provider row,
// 12 name, 13 channel number.
constexpr std::size_t providerColumn = 11;
constexpr std::size_t nameColumn = 12;
constexpr std::size_t channelColumn = 13;

// The edits an editor's user makes, made on the list as the first upload from this model gave
// it (the memory map of models other than 4 does not keep every value of the sample list), and
// chosen so that each survives every model's memory map: names within 19 characters, a
// favourite on list 0 (the only list of models 0, 2, 3, 5), no provider named "PDM" (model 3
// numbers those services itself).
std::string editList(const std::string& original) {
    QnfText qnf(original);
    auto& lines = qnf.lines();

    // Rename a service.
    {
        auto columns = QnfText::columns(lines[qnf.serviceLine("Lumen Two")]);
        columns[nameColumn] = "Lumen Zwei";
        lines[qnf.serviceLine("Lumen Two")] = QnfText::join(columns);
    }

    // Move one: "Orbis Kids" changes places with "Polaris 2". Only models 4 and 5 store channel
    // numbers, and they give a list back in channel order: there the two swap their numbers
    // too, so that the list stays in channel order; on the other models the number is the row.
    {
        const std::size_t a = qnf.serviceLine("Orbis Kids");
        const std::size_t b = qnf.serviceLine("Polaris 2");
        auto first = QnfText::columns(lines[a]);
        auto second = QnfText::columns(lines[b]);
        std::swap(first[channelColumn], second[channelColumn]);
        lines[a] = QnfText::join(second);
        lines[b] = QnfText::join(first);
    }

    // Add a favourite: the video list 0 gains service 7.
    {
        const auto [begin, end] = qnf.section("FAVORITE");
        std::size_t at = begin;
        while (at < end && lines[at].starts_with("0\t0\t")) {
            ++at;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "0\t0\t7");
    }

    // Change a menu value: menuValue5, a time of day written hours x 100 + minutes (the
    // receiver keeps minutes, so only a real time comes back as written), to 1:30.
    {
        const auto [begin, end] = qnf.section("MENU");
        auto columns = QnfText::columns(lines[begin]);
        columns.at(4) = columns.at(4) == "130" ? "145" : "130";
        lines[begin] = QnfText::join(columns);
    }

    // Drop the provider "Vantage Group": its services go to "Orbis TV", and every provider row
    // after it moves up by one.
    {
        const auto [pBegin, pEnd] = qnf.section("PROVIDER");
        std::size_t dropped = pBegin;
        while (dropped < pEnd && lines[dropped] != "Vantage Group") {
            ++dropped;
        }
        const std::size_t droppedRow = dropped - pBegin;
        std::size_t takerRow = pBegin;
        while (lines[takerRow] != "Orbis TV") {
            ++takerRow;
        }
        takerRow -= pBegin;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(dropped));
        const auto [sBegin, sEnd] = qnf.section("SERVICE");
        for (std::size_t i = sBegin; i < sEnd; ++i) {
            auto columns = QnfText::columns(lines[i]);
            std::size_t row = std::stoul(columns[providerColumn]);
            if (row == droppedRow) {
                row = takerRow;
            }
            if (row > droppedRow) {
                --row;
            }
            columns[providerColumn] = std::to_string(row);
            lines[i] = QnfText::join(columns);
        }
    }
    return qnf.text();
}

// What the children of a sanitizer build need; nothing otherwise.
void prepareChildEnvironment() {
#ifdef BV3_CYCLE_SANITIZED
    // The sanitizer runtime intercepts dlopen, so the RUNPATH of the one that asks ($ORIGIN of
    // libBV3Dll.so, $ORIGIN/../lib of bv3) no longer finds the encoder: name its folder.
    ::setenv("LD_LIBRARY_PATH", BV3_BINARY_DIR "/lib", 1);
    // Unloading libBV3Dll.so takes its dependencies along, and the leak checker then finds a
    // block of 8 bytes from a module it can no longer name (also with `bv3-host LIB exports`,
    // which only looks the entry points up). The library's own leaks are checked in-process by
    // test_interface; here the children are checked for memory errors.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(), 1);
#endif
}

void restoreChildEnvironment() {
#ifdef BV3_CYCLE_SANITIZED
    ::unsetenv("LD_LIBRARY_PATH");
#endif
}

// The part of the cycle the sanitizer build runs: one model, to keep its time in bounds.
std::vector<int> modelsToRun() {
#ifdef BV3_CYCLE_SANITIZED
    return {1};
#else
    return {0, 1, 2, 3, 4, 5};
#endif
}

class CycleTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("bv3-cycle-" + std::to_string(::getpid()) + "-model" + std::to_string(GetParam()));
        fs::remove_all(directory_);
        fs::create_directories(directory_ / "ports");
        // The exports reach "Com1" through the ports folder, as docs/serial.md describes.
        ::setenv("BV3_PORTS_DIR", (directory_ / "ports").c_str(), 1);
        prepareChildEnvironment();
    }
    void TearDown() override {
        ::unsetenv("BV3_PORTS_DIR");
        restoreChildEnvironment();
        fs::remove_all(directory_);
    }
    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    std::string model() const { return std::to_string(GetParam()); }

    // Runs a tool to its end in the test's folder and expects success and a quiet stderr
    // (a failing export shows its error box there).
    std::string run(const std::string& program, std::vector<std::string> args, const std::string& step,
                    std::chrono::seconds timeout = 60s) {
        args.insert(args.begin(), binary(program));
        ChildProcess child(std::move(args), path(step), directory_.string());
        const int status = child.wait(timeout);
        EXPECT_EQ(status, 0) << step << (status < 0 ? " timed out" : " failed") << ": " << child.standardError();
        EXPECT_EQ(withoutToolkitNotes(child.standardError()), "") << step;
        return child.standardOutput();
    }
    std::string host(std::vector<std::string> args, const std::string& step, std::chrono::seconds timeout = 60s) {
        args.insert(args.begin(), std::string(BV3_BINARY_DIR) + "/lib/libBV3Dll.so");
        return run("bv3-host", std::move(args), step, timeout);
    }

private:
    fs::path directory_;
};

TEST_P(CycleTest, EditedListComesBackFromTheReceiver) {
    // The receiver starts out holding our sample list, as this model lays it out.
    run("bv3",
        {"make-upload", std::string(BV3_SOURCE_DIR) + "/samples/channels.qnf", path("start.raw"), "--variant", variant,
         "--model", model()},
        "make-upload");

    Simulator sim(path("sim"), {"--memory", path("start.raw"), "--apply", "--sessions", "3", "--memory-out",
                                path("memory-after.raw"), "--wait", "60"});
    fs::create_symlink(sim.device(), path("ports/Com1"));

    EXPECT_EQ(host({"upload", "0", "4", path("first.raw")}, "upload-1", 300s), "UploadData returned 2\n");
    host({"raw2qnf", path("first.raw"), path("first.qnf"), variant, model()}, "raw2qnf-1");
    const std::string first = readText(path("first.qnf"));
    ASSERT_FALSE(first.empty());

    const std::string edited = editList(first);
    ASSERT_NE(edited, first);
    writeText(path("edited.qnf"), edited);
    host({"qnf2qdf", path("edited.qnf"), path("edited.qdf"), variant, model(), headerId}, "qnf2qdf");
    ASSERT_TRUE(fs::exists(path("edited.qdf")));
    EXPECT_EQ(host({"download", "0", "4", path("edited.qdf")}, "download", 120s), "DownloadData returned 2\n");

    EXPECT_EQ(host({"upload", "0", "4", path("second.raw")}, "upload-2", 300s), "UploadData returned 2\n");
    host({"raw2qnf", path("second.raw"), path("second.qnf"), variant, model()}, "raw2qnf-2");
    EXPECT_EQ(readText(path("second.qnf")), edited);

    ASSERT_EQ(sim.wait(30s), 0) << sim.log();
    EXPECT_NE(sim.log().find("to the flash"), std::string::npos) << sim.log();
    // The memory the simulator saved after applying the image is what the second upload read.
    EXPECT_TRUE(readBytes(path("memory-after.raw")) == readBytes(path("second.raw")));

    // The editor's compressed form of the list restores it byte for byte.
    host({"compress", path("edited.qnf"), path("edited.v3qnf")}, "compress");
    host({"decompress", path("edited.v3qnf"), path("restored.qnf")}, "decompress");
    EXPECT_EQ(readText(path("restored.qnf")), edited);
}

// A damaged image is refused, said so on stderr, and leaves the memory as it was: the next
// upload returns what the receiver held before. The simulator still serves that upload.
TEST(CycleRefusal, ADamagedImageLeavesTheReceiverAsItWas) {
    const fs::path directory = fs::temp_directory_path() / ("bv3-cycle-refusal-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    const auto path = [&](const std::string& name) { return (directory / name).string(); };
    const auto runBv3 = [&](std::vector<std::string> args, const std::string& step) {
        args.insert(args.begin(), binary("bv3"));
        ChildProcess child(std::move(args), path(step), directory.string());
        EXPECT_EQ(child.wait(300s), 0) << step << ": " << child.standardError();
    };
    prepareChildEnvironment();
    const std::string sample = std::string(BV3_SOURCE_DIR) + "/samples/channels.qnf";
    runBv3({"make-upload", sample, path("start.raw"), "--variant", "3", "--model", "1"}, "make-upload");
    runBv3({"qnf2qdf", sample, path("image.qdf"), "--variant", "3", "--model", "1", "--header-id", "0x2000"},
           "qnf2qdf");
    auto image = readBytes(path("image.qdf"));
    ASSERT_GT(image.size(), 200u);
    image[image.size() / 2] ^= 0x40;  // inside the service block's stored bytes
    writeBytes(path("damaged.qdf"), image);

    {
        Simulator sim(path("sim"), {"--memory", path("start.raw"), "--apply", "--sessions", "2", "--memory-out",
                                    path("memory-after.raw"), "--wait", "60"});
        runBv3({"download", path("damaged.qdf"), "--port", sim.device()}, "download");
        runBv3({"upload", path("after.raw"), "--port", sim.device()}, "upload");
        EXPECT_EQ(sim.wait(30s), 1) << sim.log();
        EXPECT_NE(sim.log().find("stb-sim: download image refused, memory unchanged: damaged download image at byte"),
                  std::string::npos)
            << sim.log();
    }
    EXPECT_TRUE(readBytes(path("after.raw")) == readBytes(path("start.raw")));
    EXPECT_FALSE(fs::exists(path("memory-after.raw")));
    restoreChildEnvironment();
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, CycleTest, ::testing::ValuesIn(modelsToRun()),
                         [](const auto& info) { return "model" + std::to_string(info.param); });

}  // namespace
}  // namespace bv3::testing
