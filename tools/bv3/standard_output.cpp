#include "bv3/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace bv3::cli {

std::optional<std::string> standardOutputFailure() {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int reason = errno;
    if (flushed && std::ferror(stdout) == 0 && std::cout.good()) {
        return std::nullopt;
    }
    // A write that failed earlier left only its mark on the stream: the system's reason went
    // with it unless the last flush failed too.
    return reason != 0 ? std::string(std::strerror(reason)) : std::string("input/output error");
}

}  // namespace bv3::cli
