#pragma once
// Whether what a command printed reached its standard output. A command's report is its
// result as much as a file it writes: output into a full disk or a closed pipe is a failure,
// not a success with nothing to show (as coreutils check it at exit).

#include <optional>
#include <string>

namespace bv3::cli {

// Flushes the standard output now (a report that must come before a message on stderr),
// keeping the system's reason for standardOutputFailure when the flush fails.
void flushStandardOutput();

// Flushes the standard output; the system's reason when anything printed to it could not be
// written, nothing when all of it was.
std::optional<std::string> standardOutputFailure();

}  // namespace bv3::cli
