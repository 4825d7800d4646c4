#pragma once
// The compressor's commands on standard input and output: "-" names them, so that a list can
// be compressed into a pipe and restored from one. The component works on seekable streams,
// which a pipe is not, so a stream's bytes are held in memory for the operation (channel lists
// and their containers are a few megabytes at most).

#include "compress/lzrw1.h"

#include <string>

namespace bv3::cli {

// Whether a file argument names the standard input or output.
bool isStandardStream(const std::string& name);

// Whether the data of an output goes to the standard output: "-", or a name of the very file
// the standard output writes to (/dev/stdout). The command's report then goes to stderr.
bool writesToStandardOutput(const std::string& output);

enum class CompressorOperation { Compress, Decompress };

// Runs the operation from input to output, either of which may be "-" (or, for the output, the
// standard output's own file). Files are written as the component writes them: whole or not at
// all. Throws CommandFailure with the component's text or the stream's reason.
void runCompressor(compress::Tlzrw1& component, CompressorOperation operation, const std::string& input,
                   const std::string& output);

}  // namespace bv3::cli
