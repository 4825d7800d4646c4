#include "bv3/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace bv3::cli {

namespace {

// The reason of the first flush that failed: a later flush finds nothing left to write.
int firstFailure = 0;

void flushKeepingReason() {
    errno = 0;
    if (std::fflush(stdout) != 0 && firstFailure == 0) {
        firstFailure = errno;
    }
}

}  // namespace

void flushStandardOutput() {
    flushKeepingReason();
}

std::optional<std::string> standardOutputFailure() {
    // The C stream first: std::cout writes through it.
    flushKeepingReason();
    std::cout.flush();
    if (std::ferror(stdout) == 0 && std::cout.good()) {
        return std::nullopt;
    }
    // A write that failed in the middle of a long report left only its mark on the stream.
    return firstFailure != 0 ? std::string(std::strerror(firstFailure)) : std::string("input/output error");
}

}  // namespace bv3::cli
