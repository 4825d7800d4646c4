#include "bv3/compressor_streams.h"

#include "bv3/command_registry.h"
#include "bv3/compress_failure.h"
#include "compress/stream.h"
#include "safe_write/safe_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace bv3::cli {

namespace {

std::string systemReason(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("input/output error");
}

std::vector<std::uint8_t> readStandardInput() {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> piece(64 * 1024);
    for (;;) {
        const std::size_t got = std::fread(piece.data(), 1, piece.size(), stdin);
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
        if (got < piece.size()) {
            break;
        }
    }
    if (std::ferror(stdin) != 0) {
        throw CommandFailure("cannot read the standard input: " + systemReason(errno));
    }
    return bytes;
}

std::vector<std::uint8_t> readWhole(const std::string& input) {
    if (isStandardStream(input)) {
        return readStandardInput();
    }
    errno = 0;
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        throw CommandFailure("cannot open '" + input + "': " + systemReason(errno));
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        throw CommandFailure("cannot read '" + input + "': " + systemReason(errno));
    }
    return bytes;
}

void writeWhole(const std::string& output, const std::vector<std::uint8_t>& bytes) {
    if (writesToStandardOutput(output)) {
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
            throw CommandFailure("cannot write the standard output: " + systemReason(errno));
        }
        return;
    }
    try {
        safewrite::writeFileSafely(output, bytes);
    } catch (const safewrite::SafeWriteError& failure) {
        throw CommandFailure(failure.what());
    }
}

}  // namespace

bool isStandardStream(const std::string& name) {
    return name == "-";
}

bool writesToStandardOutput(const std::string& output) {
    if (isStandardStream(output)) {
        return true;
    }
    struct stat named {};
    struct stat standard {};
    return ::stat(output.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &standard) == 0 &&
           named.st_dev == standard.st_dev && named.st_ino == standard.st_ino;
}

void runCompressor(compress::Tlzrw1& component, CompressorOperation operation, const std::string& input,
                   const std::string& output) {
    const auto run = [&component, operation] {
        runCompressorOperation([&component, operation] {
            if (operation == CompressorOperation::Compress) {
                component.Compress();
            } else {
                component.Decompress();
            }
        });
    };
    if (!isStandardStream(input) && !writesToStandardOutput(output)) {
        component.SetInputFile(input);
        component.SetOutputFile(output);
        run();
        return;
    }
    compress::TMemoryStream in(readWhole(input));
    compress::TMemoryStream out;
    component.SetUseStream(true);
    component.SetInputStream(&in);
    component.SetOutputStream(&out);
    run();
    writeWhole(output, out.Bytes());
}

}  // namespace bv3::cli
