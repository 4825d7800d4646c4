// The QnfToQDF driver end to end against a spy encoder: what the encoder is given, in which
// order the temporaries come and go, and every way a build can fail.
#include "BV3Dll.h"
#include "channeldb/channel_database.h"
#include "channeldb/conversion_error.h"
#include "channeldb/qnf_reader.h"
#include "channeldb/raw_writer.h"
#include "qdf_test_support.h"
#include "qdfbuild/loader_config_writer.h"
#include "qdfbuild/qdf_build.h"
#include "qdfbuild/qdf_build_error.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bv3::qdfbuild::QdfBuildError;
using bv3::qdfbuild::QdfBuildSettings;
using bv3::qdfbuild::runQdfBuild;
using bv3::test::readBytes;
using bv3::test::readText;
using bv3::test::writeText;

const char* const temporaryNames[] = {"qorda.cfg", "Config.raw", "Service.raw"};

// A small channel list of our own: one satellite, `services` video services named after
// `label`, so two lists differ in every image they lay out to.
std::string channelList(int services, const std::string& label) {
    std::string text = "[BREVORA V3 FILE]\r\n[ANTENNA]\r\n";
    for (int antenna = 0; antenna < 16; ++antenna) {
        text += std::to_string(antenna) + "\t4294967295\t0\t0\t0\t0\t0\t0\t" + (antenna == 0 ? label : "") + "\r\n";
    }
    text += "[TS]\r\n1\t0\t11778\t27500\t0\t0\t1\t1\r\n";
    text += "[NETWORK]\r\n" + label + " Net\r\n";
    text += "[PROVIDER]\r\n" + label + " Media\r\n";
    text += "[FAVORITE]\r\n[SERVICE]\r\n";
    for (int service = 0; service < services; ++service) {
        text += "V\t" + std::to_string(100 + service) + "\t" + std::to_string(200 + service) + "\t" +
                std::to_string(300 + service) + "\t0\t0\t0\tFALSE\tFALSE\tTRUE\t0\t0\t" + label + " " +
                std::to_string(service + 1) + "\t0\r\n";
    }
    text += "[MENU]\r\n";
    for (int value = 0; value < 44; ++value) {
        text += value == 0 ? "1" : "\t0";
    }
    return text + "\r\n";
}

// Starts this test program again as a child that runs only the build child below, with the
// given variables added to its environment. Its working folder is this one.
pid_t spawnBuildChild(const std::vector<std::pair<std::string, std::string>>& variables) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const bool replaced = std::any_of(variables.begin(), variables.end(),
                                          [&entry](const auto& v) { return entry.rfind(v.first + "=", 0) == 0; });
        if (!replaced) {
            environment.push_back(entry);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=QdfBuildChild.DISABLED_BuildsTheListItIsGivenWhenTold";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    return ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) == 0 ? child : -1;
}

// Waits for a child to end, up to limit; a child still running then is killed.
bool waitForChild(pid_t child, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

struct ExpectedImages {
    std::vector<std::uint8_t> config;
    std::vector<std::uint8_t> service;
};

// What the build should hand the encoder: the channel list read into a fresh database.
ExpectedImages expectedImages(const std::string& qnfText, std::uint8_t configVariant, std::uint8_t modelCode) {
    auto database = std::make_unique<bv3::channeldb::ChannelDatabase>();
    std::istringstream in(qnfText);
    bv3::channeldb::readQnf(in, *database, "expected.qnf");
    return {bv3::channeldb::buildConfigImage(*database, configVariant, modelCode),
            bv3::channeldb::buildServiceImage(*database, modelCode)};
}

class QdfBuildTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("BV3_SPY_DIR", spyDirectory().c_str(), 1);
        unsetenv("BV3_SPY_MODE");
    }
    void TearDown() override {
        unsetenv("BV3_SPY_DIR");
        unsetenv("BV3_SPY_MODE");
    }

    fs::path spyDirectory() const { return scratch_.path() / "spy"; }
    fs::path spyCopy(int call, const std::string& name) const {
        return spyDirectory() / (std::to_string(call) + "-" + name);
    }
    std::vector<std::string> spyCalls() const {
        std::vector<std::string> calls;
        std::istringstream log(readText(spyDirectory() / "calls.log"));
        for (std::string line; std::getline(log, line);) {
            calls.push_back(line);
        }
        return calls;
    }

    // Writes the channel list to "in.qnf" and builds from it as the converter does.
    void build(const std::string& qnfText, QdfBuildSettings settings) {
        writeText("in.qnf", qnfText);
        std::ifstream qnf("in.qnf", std::ios::binary);
        settings.qnfName = "in.qnf";
        runQdfBuild(qnf, settings);
    }

    void expectNoTemporaries() const {
        for (const char* name : temporaryNames) {
            EXPECT_FALSE(fs::exists(name)) << name << " was left behind";
        }
    }

    bv3::test::ScratchDirectory scratch_;
};

TEST_F(QdfBuildTest, CallsTheEncoderOnceWithTheConfigurationAndTheOutputPathUnchanged) {
    fs::create_directory("images dir");
    const std::string absolute = (scratch_.path() / "abs.qdf").string();
    for (const std::string& output : {std::string("out.qdf"), std::string("images dir/x.qdf"), absolute}) {
        SCOPED_TRACE(output);
        fs::remove(spyDirectory() / "calls.log");
        build(channelList(2, "Alpha"), {.qdfPath = output, .modelCode = 2, .headerId = 0x12345678u});
        EXPECT_EQ(spyCalls(), std::vector<std::string>{"qorda.cfg\t" + output});
        EXPECT_EQ(readText(output).substr(0, 8), "SPY QDF\n");
        expectNoTemporaries();
    }
}

struct SelectorCase {
    std::uint8_t configVariant;
    std::uint8_t modelCode;
    std::uint32_t headerId;
};

void PrintTo(const SelectorCase& c, std::ostream* os) {
    *os << "variant " << int(c.configVariant) << " model " << int(c.modelCode) << " id " << c.headerId;
}

class QdfBuildImages : public QdfBuildTest, public testing::WithParamInterface<SelectorCase> {};

// During the call the three temporaries exist and hold the channel list's images and the
// loader configuration for this call's selectors.
TEST_P(QdfBuildImages, TheEncoderSeesTheImagesAndTheConfigurationOfThisCall) {
    const auto [configVariant, modelCode, headerId] = GetParam();
    const std::string qnf = channelList(3, "Beta");
    build(qnf, {.qdfPath = "out.qdf", .configVariant = configVariant, .modelCode = modelCode, .headerId = headerId});

    const auto expected = expectedImages(qnf, configVariant, modelCode);
    EXPECT_EQ(readText(spyCopy(1, "qorda.cfg")),
              bv3::qdfbuild::formatLoaderConfig(headerId, modelCode, "Config.raw", "Service.raw"));
    EXPECT_EQ(readBytes(spyCopy(1, "Config.raw")), expected.config);
    EXPECT_EQ(readBytes(spyCopy(1, "Service.raw")), expected.service);
    expectNoTemporaries();
}

INSTANTIATE_TEST_SUITE_P(Selectors, QdfBuildImages,
                         testing::Values(SelectorCase{0, 0, 0x12345678u}, SelectorCase{2, 1, 0u},
                                         SelectorCase{4, 4, 0xFFFFFFFFu}, SelectorCase{5, 5, 0x00000FFFu}));

// The build would overwrite a file of a temporary's name and then delete it: a user's own
// "Service.raw" (even the build's input under that name) would be lost. It is refused instead,
// before anything is written, and the file stays as it was.
TEST_F(QdfBuildTest, AFileWithATemporarysNameIsNeverTouched) {
    for (const char* name : temporaryNames) {
        SCOPED_TRACE(name);
        writeText(name, "the user's own");
        try {
            build(channelList(1, "Gamma"), {.qdfPath = "out.qdf", .modelCode = 0, .headerId = 7});
            ADD_FAILURE() << "the build went ahead";
        } catch (const QdfBuildError& failure) {
            EXPECT_NE(std::string(failure.what()).find("\"" + std::string(name) + "\" already exists"), std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(readText(name), "the user's own");
        EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
        EXPECT_FALSE(fs::exists("out.qdf"));
        fs::remove(name);
        expectNoTemporaries();
    }
    // The build's own input under a temporary's name.
    writeText("Service.raw", channelList(1, "Gamma"));
    std::ifstream qnf("Service.raw", std::ios::binary);
    EXPECT_THROW(runQdfBuild(qnf, {.qnfName = "Service.raw", .qdfPath = "out.qdf"}), QdfBuildError);
    EXPECT_EQ(readText("Service.raw"), channelList(1, "Gamma"));
}

// A list cut off before its menu, or one without services, would empty the receiver.
TEST_F(QdfBuildTest, AListCutOffOrWithoutServicesBuildsNothing) {
    const std::string whole = channelList(3, "Omega");
    struct Case {
        const char* name;
        std::string text;
        bool allowEmpty;
        const char* mentioned;
    };
    const Case cases[] = {
        {"header only", "[BREVORA V3 FILE]\r\n", false, "in.qnf: line 1: the list ends here"},
        {"cut in the services", whole.substr(0, whole.find("Omega 2")), false, "without its [MENU] line"},
        {"no services", channelList(0, "Omega"), false, "holds no services"},
        {"cut, even when empty is allowed", "[BREVORA V3 FILE]\r\n", true, "without its [MENU] line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            build(c.text, {.qdfPath = "out.qdf", .allowEmpty = c.allowEmpty});
            ADD_FAILURE() << "the build went ahead";
        } catch (const std::exception& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.mentioned), std::string::npos) << failure.what();
        }
        EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
        EXPECT_FALSE(fs::exists("out.qdf"));
        expectNoTemporaries();
    }
    EXPECT_NO_THROW(build(channelList(0, "Omega"), {.qdfPath = "out.qdf", .allowEmpty = true}));
    EXPECT_TRUE(fs::exists("out.qdf"));
}

TEST_F(QdfBuildTest, AnOutputThatIsTheListOrCannotBeWrittenIsRefusedBeforeAnyWork) {
    writeText("in.qnf", channelList(1, "Pi"));
    fs::create_symlink("in.qnf", "alias.qnf");
    EXPECT_THROW(build(channelList(1, "Pi"), {.qdfPath = "alias.qnf"}), std::exception);
    EXPECT_EQ(readText("in.qnf"), channelList(1, "Pi"));
    EXPECT_THROW(build(channelList(1, "Pi"), {.qdfPath = "no-such-folder/out.qdf"}), QdfBuildError);
    EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
    expectNoTemporaries();
}

// Nothing of one build reaches the next: not the channels, not the selectors.
TEST_F(QdfBuildTest, SuccessiveBuildsAreIndependent) {
    const std::string first = channelList(5, "Delta");
    const std::string second = channelList(1, "Echo");
    build(first, {.qdfPath = "one.qdf", .configVariant = 0, .modelCode = 0, .headerId = 0x11111111u});
    build(second, {.qdfPath = "two.qdf", .configVariant = 3, .modelCode = 1, .headerId = 0x22222222u});

    EXPECT_EQ(spyCalls(), (std::vector<std::string>{"qorda.cfg\tone.qdf", "qorda.cfg\ttwo.qdf"}));
    const auto expected = expectedImages(second, 3, 1);
    EXPECT_EQ(readBytes(spyCopy(2, "Config.raw")), expected.config);
    EXPECT_EQ(readBytes(spyCopy(2, "Service.raw")), expected.service);
    EXPECT_EQ(readText(spyCopy(2, "qorda.cfg")),
              bv3::qdfbuild::formatLoaderConfig(0x22222222u, 1, "Config.raw", "Service.raw"));
    EXPECT_NE(readBytes(spyCopy(1, "Service.raw")), expected.service);
    expectNoTemporaries();
}

// A file that is not a channel list stops the build: building on regardless would send the
// receiver an empty channel list.
TEST_F(QdfBuildTest, ACorruptHeaderStopsTheBuildBeforeAnythingIsWritten) {
    for (const std::string& text : {std::string(), std::string("[BREVORA V3 FILE] \r\n"), std::string("hello\r\n")}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(build(text, {.qdfPath = "out.qdf"}), bv3::channeldb::CorruptQnfHeader);
        EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
        EXPECT_FALSE(fs::exists("out.qdf"));
        expectNoTemporaries();
    }
}

TEST_F(QdfBuildTest, AChannelListTheReaderRefusesBuildsNothing) {
    // A blank line in the menu section is a menu line whose last column is empty.
    EXPECT_THROW(build("[BREVORA V3 FILE]\r\n[MENU]\r\n\r\n", {.qdfPath = "out.qdf"}), bv3::channeldb::ConversionError);
    EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
    EXPECT_FALSE(fs::exists("out.qdf"));
    expectNoTemporaries();
}

// What the list check calls an error would reach the receiver as another value than the list
// says (a word of 70000 as 4464, an antenna number of 3000000000 as "not set") or not at all:
// the build refuses it, naming it, before anything is written. A warning builds.
TEST_F(QdfBuildTest, AListTheCheckCallsWrongBuildsNothingAndSaysWhy) {
    const std::string list = channelList(2, "Kestrel");
    struct Edit {
        const char* from;
        const char* to;
        const char* reason;
    };
    const Edit edits[] = {
        {"V\t100\t", "V\t70000\t", "70000 does not fit this field (0 to 65535); the receiver would get 4464"},
        {"0\t4294967295\t", "0\t3000000000\t", "3000000000 does not fit this field (0 to 2147483647"},
        {"\tFALSE\tFALSE\tTRUE\t0\t0\tKestrel 2", "\tFALSE\tFALSE\tTRUE\t5\t0\tKestrel 2", "refers to TS 5"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.to);
        std::string text = list;
        const auto at = text.find(edit.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(edit.from).size(), edit.to);
        try {
            build(text, {.qdfPath = "out.qdf", .modelCode = 1});
            ADD_FAILURE() << "built";
        } catch (const QdfBuildError& refused) {
            EXPECT_NE(std::string(refused.what()).find(edit.reason), std::string::npos) << refused.what();
        }
        EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
        EXPECT_FALSE(fs::exists("out.qdf"));
        expectNoTemporaries();
    }
    // A channel number model 1 drops is a warning: the build goes on.
    std::string numbered = list;
    numbered.replace(numbered.find("Kestrel 1\t0"), std::string("Kestrel 1\t0").size(), "Kestrel 1\t7");
    EXPECT_NO_THROW(build(numbered, {.qdfPath = "out.qdf", .modelCode = 1}));
    EXPECT_EQ(spyCalls().size(), 1u);
}

TEST_F(QdfBuildTest, AModelCodeThatNamesNoReceiverIsRefused) {
    for (const int model : {6, 200, 255}) {
        try {
            build(channelList(1, "Zeta"), {.qdfPath = "out.qdf", .modelCode = static_cast<std::uint8_t>(model)});
            ADD_FAILURE() << "model " << model << " was accepted";
        } catch (const QdfBuildError& failure) {
            EXPECT_NE(std::string(failure.what()).find("model code " + std::to_string(model)), std::string::npos)
                << failure.what();
        }
        EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
        expectNoTemporaries();
    }
}

TEST_F(QdfBuildTest, AnOutputNamedLikeATemporaryIsRefusedBeforeAnyWork) {
    fs::create_directory("sub");
    for (const std::string& output : {std::string("Service.raw"), std::string("./qorda.cfg"),
                                      std::string("sub/../Config.raw"), (scratch_.path() / "Config.raw").string()}) {
        SCOPED_TRACE(output);
        try {
            build(channelList(1, "Xi"), {.qdfPath = output});
            ADD_FAILURE() << "accepted";
        } catch (const QdfBuildError& failure) {
            EXPECT_NE(std::string(failure.what()).find("temporary file"), std::string::npos) << failure.what();
        }
        EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
        expectNoTemporaries();
    }
    // The same name elsewhere is an ordinary output.
    EXPECT_NO_THROW(build(channelList(1, "Xi"), {.qdfPath = "sub/Config.raw"}));
    EXPECT_TRUE(fs::exists("sub/Config.raw"));
}

struct MissingEncoderCase {
    const char* library;
    const char* mentioned;  // in the message besides the library's name
};

void PrintTo(const MissingEncoderCase& c, std::ostream* os) {
    *os << c.library;
}

class QdfBuildMissingEncoder : public QdfBuildTest, public testing::WithParamInterface<MissingEncoderCase> {};

TEST_P(QdfBuildMissingEncoder, NothingIsCalledAndEverythingIsCleanedUp) {
    try {
        build(channelList(1, "Eta"), {.qdfPath = "out.qdf", .encoderLibrary = GetParam().library});
        FAIL() << "the build succeeded";
    } catch (const QdfBuildError& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find(std::string("\"") + GetParam().library + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().mentioned), std::string::npos) << message;
    }
    EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
    EXPECT_FALSE(fs::exists("out.qdf"));
    expectNoTemporaries();
}

INSTANTIATE_TEST_SUITE_P(Libraries, QdfBuildMissingEncoder,
                         testing::Values(MissingEncoderCase{"qdf-absent-encoder.dll", "libqdf-absent-encoder.so"},
                                         MissingEncoderCase{"spynoentry.dll", "has no entry EncodeQDF"}));

// The encoder's result says nothing; an image that was not written is a failed build.
TEST_F(QdfBuildTest, AnEncoderThatWritesNothingFailsTheBuild) {
    for (const char* mode : {"nothing", "fail"}) {
        SCOPED_TRACE(mode);
        setenv("BV3_SPY_MODE", mode, 1);
        try {
            build(channelList(1, "Theta"), {.qdfPath = "out.qdf"});
            FAIL() << "the build succeeded";
        } catch (const QdfBuildError& failure) {
            EXPECT_NE(std::string(failure.what()).find("without writing the download image \"out.qdf\""),
                      std::string::npos)
                << failure.what();
        }
        expectNoTemporaries();
    }
    EXPECT_EQ(spyCalls().size(), 2u);
}

TEST_F(QdfBuildTest, AnOlderImageOfTheSameNameDoesNotPassForANewOne) {
    writeText("out.qdf", "an image of last week");
    fs::last_write_time("out.qdf", fs::last_write_time("out.qdf") - std::chrono::hours(24 * 7));

    setenv("BV3_SPY_MODE", "nothing", 1);
    EXPECT_THROW(build(channelList(1, "Iota"), {.qdfPath = "out.qdf"}), QdfBuildError);
    EXPECT_EQ(readText("out.qdf"), "an image of last week");

    unsetenv("BV3_SPY_MODE");
    EXPECT_NO_THROW(build(channelList(1, "Iota"), {.qdfPath = "out.qdf"}));
    EXPECT_EQ(readText("out.qdf").substr(0, 8), "SPY QDF\n");
}

class QdfBuildBlockedTemporary : public QdfBuildTest, public testing::WithParamInterface<const char*> {};

// A directory in the way makes one temporary unwritable: the encoder is not called and the
// temporaries written before it are gone.
TEST_P(QdfBuildBlockedTemporary, NoCallAndWhatWasWrittenIsDeleted) {
    const std::string blocked = GetParam();
    fs::create_directory(blocked);
    try {
        build(channelList(1, "Kappa"), {.qdfPath = "out.qdf"});
        FAIL() << "the build succeeded";
    } catch (const QdfBuildError& failure) {
        EXPECT_NE(std::string(failure.what()).find("\"" + blocked + "\""), std::string::npos) << failure.what();
    }
    EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
    EXPECT_FALSE(fs::exists("out.qdf"));
    for (const char* name : temporaryNames) {
        if (name != blocked) {
            EXPECT_FALSE(fs::exists(name)) << name << " was left behind";
        }
    }
    EXPECT_TRUE(fs::is_directory(blocked)) << "a file the build did not write was removed";
}

INSTANTIATE_TEST_SUITE_P(Temporaries, QdfBuildBlockedTemporary,
                         testing::Values("Config.raw", "Service.raw", "qorda.cfg"));

// A working folder or an output folder that takes no file is refused by name before the list is
// read, not reported afterwards as an encoder that wrote nothing. The child process mounts a
// read-only file system over a folder in a mount namespace of its own, which holds even for
// root; where that is not allowed, the folder's permissions do it for any other user.
TEST_F(QdfBuildTest, AReadOnlyWorkingOrOutputFolderIsRefusedByNameBeforeTheBuild) {
    writeText("in.qnf", channelList(1, "Lambda"));
    const fs::path readOnly = scratch_.path() / "read-only";
    fs::create_directory(readOnly);
    fs::create_directories(spyDirectory());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", readOnly.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0) {
            fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
            if (std::ofstream(readOnly / "probe")) {
                ::_exit(10);
            }
        }
        struct Case {
            fs::path workingFolder;
            std::string output;
        };
        const Case cases[] = {{readOnly, (spyDirectory() / "out.qdf").string()},
                              {scratch_.path(), (readOnly / "out.qdf").string()}};
        for (const auto& c : cases) {
            fs::current_path(c.workingFolder);
            std::ifstream qnf(scratch_.path() / "in.qnf", std::ios::binary);
            try {
                runQdfBuild(qnf, {.qnfName = "in.qnf", .qdfPath = c.output});
                ::_exit(11);
            } catch (const QdfBuildError& failure) {
                const std::string text = failure.what();
                if (text.find(readOnly.string()) == std::string::npos ||
                    text.find("cannot be written") == std::string::npos) {
                    std::fprintf(stderr, "message: %s\n", failure.what());
                    ::_exit(12);
                }
            }
            if (qnf.tellg() != 0 || fs::exists(spyDirectory() / "calls.log")) {
                ::_exit(13);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 10) {
        GTEST_SKIP() << "no read-only folder can be made for this user";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: the build went ahead, 12: the message does not name the folder, "
                                         "13: the list was read or the encoder called";
    expectNoTemporaries();
}

// Two processes building different lists in one working folder at the same moment (two hosts,
// or a host's two windows): each gets the image of its own list or the "already exists"
// refusal, never the other's images. Many rounds, each started together behind a barrier.
TEST_F(QdfBuildTest, TwoProcessesBuildingInOneFolderNeverGetTheOthersImages) {
    const std::string texts[2] = {channelList(3, "Alpha"), channelList(5, "Bravo")};
    const ExpectedImages expected[2] = {expectedImages(texts[0], 0, 0), expectedImages(texts[1], 0, 0)};
    writeText("alpha.qnf", texts[0]);
    writeText("bravo.qnf", texts[1]);
    const std::string lists[2] = {"alpha.qnf", "bravo.qnf"};
    constexpr int rounds = 24;
    int refusals = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove("go");
        pid_t children[2]{};
        for (int i = 0; i < 2; ++i) {
            const std::string tag = std::to_string(round) + "-" + std::to_string(i);
            children[i] = spawnBuildChild({{"BV3_CHILD_LIST", lists[i]},
                                                      {"BV3_CHILD_OUT", "out-" + tag + ".qdf"},
                                                      {"BV3_CHILD_REPORT", "report-" + tag},
                                                      {"BV3_CHILD_GO", "go"},
                                                      {"BV3_SPY_DIR", (scratch_.path() / ("spy-" + tag)).string()}});
            ASSERT_GT(children[i], 0);
        }
        writeText("go", "");
        for (const pid_t child : children) {
            EXPECT_TRUE(waitForChild(child, std::chrono::seconds(60))) << "a build did not end";
        }
        int built = 0;
        for (int i = 0; i < 2; ++i) {
            const std::string tag = std::to_string(round) + "-" + std::to_string(i);
            const std::string report = readText("report-" + tag);
            if (report == "built") {
                ++built;
                const fs::path spy = scratch_.path() / ("spy-" + tag);
                EXPECT_EQ(readBytes(spy / "1-Config.raw"), expected[i].config) << lists[i] << " got other images";
                EXPECT_EQ(readBytes(spy / "1-Service.raw"), expected[i].service) << lists[i] << " got other images";
                EXPECT_TRUE(fs::exists("out-" + tag + ".qdf"));
            } else {
                ++refusals;
                EXPECT_NE(report.find("already exists"), std::string::npos) << report;
                EXPECT_FALSE(fs::exists("out-" + tag + ".qdf"));
            }
        }
        EXPECT_GE(built, 1) << "neither build went ahead";
        expectNoTemporaries();
    }
    std::printf("%d of %d builds refused because the other's were under way\n", refusals, 2 * rounds);
}

// The child of the test above, started as its own process; not run on its own.
TEST(QdfBuildChild, DISABLED_BuildsTheListItIsGivenWhenTold) {
    const char* list = std::getenv("BV3_CHILD_LIST");
    if (list == nullptr) {
        GTEST_SKIP() << "run only as a child";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(std::getenv("BV3_CHILD_GO")) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    std::ifstream qnf(list, std::ios::binary);
    std::string report = "built";
    try {
        runQdfBuild(qnf, {.qnfName = list, .qdfPath = std::getenv("BV3_CHILD_OUT")});
    } catch (const std::exception& failure) {
        report = std::string("refused: ") + failure.what();
    }
    writeText(std::getenv("BV3_CHILD_REPORT"), report);
}

// Through the export: the converter opens the list at set-up and reports through message boxes.
TEST_F(QdfBuildTest, TheExportBuildsWithoutAMessage) {
    bv3::ui::ScopedMessageBoxRecorder boxes;
    writeText("list.qnf", channelList(2, "Mu"));
    QnfToQDF("list.qnf", "out.qdf", 0, 3, 0xCAFEF00Du);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(spyCalls(), std::vector<std::string>{"qorda.cfg\tout.qdf"});
    EXPECT_EQ(readText(spyCopy(1, "qorda.cfg")),
              bv3::qdfbuild::formatLoaderConfig(0xCAFEF00Du, 3, "Config.raw", "Service.raw"));
    expectNoTemporaries();
}

// Each export call has its own converter: a second call sees nothing of the first.
TEST_F(QdfBuildTest, SuccessiveExportCallsAreIndependent) {
    bv3::ui::ScopedMessageBoxRecorder boxes;
    const std::string second = channelList(1, "Omicron");
    writeText("first.qnf", channelList(4, "Pi"));
    writeText("second.qnf", second);
    QnfToQDF("first.qnf", "one.qdf", 1, 0, 0xAAAAAAAAu);
    QnfToQDF("second.qnf", "two.qdf", 2, 4, 0x00000123u);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(spyCalls(), (std::vector<std::string>{"qorda.cfg\tone.qdf", "qorda.cfg\ttwo.qdf"}));
    const auto expected = expectedImages(second, 2, 4);
    EXPECT_EQ(readBytes(spyCopy(2, "Config.raw")), expected.config);
    EXPECT_EQ(readBytes(spyCopy(2, "Service.raw")), expected.service);
    EXPECT_EQ(readText(spyCopy(2, "qorda.cfg")),
              bv3::qdfbuild::formatLoaderConfig(0x00000123u, 4, "Config.raw", "Service.raw"));
    expectNoTemporaries();
}

TEST_F(QdfBuildTest, TheExportShowsTheReceiverSoftwaresBoxForACorruptHeaderAndStops) {
    bv3::ui::ScopedMessageBoxRecorder boxes;
    writeText("list.qnf", "[BREVORA V2 FILE]\r\n");
    QnfToQDF("list.qnf", "out.qdf", 0, 0, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Error");
    EXPECT_EQ(boxes.shown()[0].text, "Corrupt data table..");
    EXPECT_EQ(boxes.shown()[0].icon, bv3::ui::MessageIcon::Error);
    EXPECT_EQ(boxes.shown()[0].buttons, std::vector<std::string>{"&Yes"});
    EXPECT_FALSE(fs::exists(spyDirectory() / "calls.log"));
    EXPECT_FALSE(fs::exists("out.qdf"));
    expectNoTemporaries();
}

struct ExportFailureCase {
    const char* qnfPath;  // "list.qnf" holds a good channel list
    const char* spyMode;  // nullptr: the spy writes the image
    const char* mentioned;
};

void PrintTo(const ExportFailureCase& c, std::ostream* os) {
    *os << c.mentioned;
}

class QdfBuildExportFailure : public QdfBuildTest, public testing::WithParamInterface<ExportFailureCase> {};

TEST_P(QdfBuildExportFailure, BecomesOneErrorBoxNamingTheFile) {
    bv3::ui::ScopedMessageBoxRecorder boxes;
    writeText("list.qnf", channelList(1, "Nu"));
    if (GetParam().spyMode != nullptr) {
        setenv("BV3_SPY_MODE", GetParam().spyMode, 1);
    }
    QnfToQDF(GetParam().qnfPath, "out.qdf", 0, GetParam().spyMode != nullptr ? 0 : 9, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Error");
    EXPECT_NE(boxes.shown()[0].text.find(GetParam().mentioned), std::string::npos) << boxes.shown()[0].text;
    EXPECT_FALSE(fs::exists("out.qdf"));
    expectNoTemporaries();
}

INSTANTIATE_TEST_SUITE_P(Failures, QdfBuildExportFailure,
                         testing::Values(ExportFailureCase{"absent.qnf", "nothing", "\"absent.qnf\""},
                                         ExportFailureCase{".", "nothing", "\".\": it is a directory"},
                                         ExportFailureCase{"list.qnf", "nothing",
                                                           "without writing the download image \"out.qdf\""},
                                         ExportFailureCase{"list.qnf", nullptr, "model code 9"}));

}  // namespace
