// The download's source file read in runs: every piece the receiver can ask for comes out as
// the file holds it, wherever it falls against a run, and a range the file does not hold is
// refused with the range and the file named.
#include "test_files.h"
#include "transfer/source_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace bv3::transfer {
namespace {

class SourceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() / ("bv3-source-" + std::to_string(::getpid()) + ".qdf");
        bytes_.resize(200'000);
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            bytes_[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        }
        testfiles::writeBytes(path_, bytes_);
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::vector<std::uint8_t> piece(SourceFile& file, std::uint64_t offset, std::size_t length) {
        std::vector<std::uint8_t> out(length);
        file.read(offset, out);
        return out;
    }
    std::vector<std::uint8_t> expected(std::uint64_t offset, std::size_t length) const {
        return {bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes_.begin() + static_cast<std::ptrdiff_t>(offset + length)};
    }

    std::filesystem::path path_;
    std::vector<std::uint8_t> bytes_;
};

TEST_F(SourceFileTest, EveryPieceComesOutAsTheFileHoldsIt) {
    SourceFile file;
    ASSERT_EQ(file.open(path_.string()), std::nullopt);
    EXPECT_EQ(file.size(), bytes_.size());
    struct Case {
        std::uint64_t offset;
        std::size_t length;
    };
    // In order, across a run's end, backwards, a piece longer than a run, and the file's last
    // byte.
    for (const Case c : {Case{0, 128}, Case{128, 128}, Case{65'500, 128}, Case{65'536, 1}, Case{10, 3},
                         Case{100'000, 70'000}, Case{199'872, 128}, Case{199'999, 1}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(piece(file, c.offset, c.length), expected(c.offset, c.length));
    }
}

TEST_F(SourceFileTest, ARangeTheFileDoesNotHoldIsRefusedWithTheRangeAndTheFile) {
    SourceFile file;
    ASSERT_EQ(file.open(path_.string()), std::nullopt);
    for (const std::uint64_t offset : {199'900ull, 200'000ull, 1ull << 40}) {
        try {
            piece(file, offset, 128);
            ADD_FAILURE() << "read at " << offset;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "cannot read 128 bytes at " + std::to_string(offset) + " from " + path_.string());
        }
    }
    file.close();
    EXPECT_THROW(piece(file, 0, 1), std::runtime_error);
}

TEST(SourceFile, AFileThatCannotBeOpenedGivesTheReason) {
    SourceFile file;
    EXPECT_EQ(file.open("/nonexistent-bv3/image.qdf"), std::optional<std::string>("No such file or directory"));
    EXPECT_FALSE(file.isOpen());
}

}  // namespace
}  // namespace bv3::transfer
