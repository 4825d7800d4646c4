#pragma once
// The file a download serves, read in runs. The receiver asks for the image in pieces of at
// most 128 bytes, nearly always in order; a seek and a read of the file per piece cost more
// than the piece's own trip over a fast line. The file is still read while the transfer runs,
// as it always was (never copied whole when the dialog opens), so a range it no longer holds
// is refused when it is asked for.

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bv3::transfer {

class SourceFile {
public:
    // Opens path for reading only and takes its size; the reason when it cannot.
    std::optional<std::string> open(const std::string& path);
    void close();
    bool isOpen() const { return file_.is_open(); }
    std::uint64_t size() const { return size_; }

    // Fills into with the file's bytes from offset; throws std::runtime_error naming the range
    // and the file when the file does not hold them.
    void read(std::uint64_t offset, std::span<std::uint8_t> into);

private:
    static constexpr std::size_t runSize = 64 * 1024;

    bool runHolds(std::uint64_t offset, std::size_t length) const {
        return offset >= runStart_ && offset - runStart_ + length <= run_.size();
    }

    std::string path_;
    std::ifstream file_;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> run_;  // the bytes from runStart_ read last
    std::uint64_t runStart_ = 0;
};

}  // namespace bv3::transfer
