#include "transfer/source_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace bv3::transfer {

std::optional<std::string> SourceFile::open(const std::string& path) {
    close();
    path_ = path;
    file_.open(path, std::ios::binary);
    if (!file_) {
        return std::string(std::strerror(errno));
    }
    std::error_code sizeError;
    size_ = std::filesystem::file_size(path, sizeError);
    if (sizeError) {
        file_.close();
        return sizeError.message();
    }
    return std::nullopt;
}

void SourceFile::close() {
    if (file_.is_open()) {
        file_.close();
    }
    file_.clear();
    run_.clear();
    runStart_ = 0;
    size_ = 0;
}

void SourceFile::read(std::uint64_t offset, std::span<std::uint8_t> into) {
    if (!file_.is_open()) {
        throw std::runtime_error(path_ + " is not open");
    }
    if (!runHolds(offset, into.size())) {
        // The next run starts at the piece asked for and reaches as far as the file does.
        run_.resize(std::max(runSize, into.size()));
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        file_.read(reinterpret_cast<char*>(run_.data()), static_cast<std::streamsize>(run_.size()));
        run_.resize(file_.gcount() > 0 ? static_cast<std::size_t>(file_.gcount()) : 0);
        runStart_ = offset;
    }
    if (!runHolds(offset, into.size())) {
        throw std::runtime_error("cannot read " + std::to_string(into.size()) + " bytes at " + std::to_string(offset) +
                                 " from " + path_);
    }
    std::copy_n(run_.begin() + static_cast<std::ptrdiff_t>(offset - runStart_), into.size(), into.begin());
}

}  // namespace bv3::transfer
