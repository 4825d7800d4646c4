// tqrdll12 (libtqrdll12.so, tqrdll12.dll): the stand-in for the receiver maker's encoder library. Its one entry takes
// the loader configuration and the output path, exactly as the build driver calls the maker's
// library, and writes a download image in our own format.
#include "platform/library_entry.h"
#include "qdf_encoder.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The reason the last call on this thread wrote nothing. The entry's result is all the maker's
// signature carries, so a driver that knows this library asks for the reason afterwards; the
// driver calls both on one thread, and two hosts building at once each get their own.
thread_local std::string lastFailure;

int fail(std::string reason) {
    std::fprintf(stderr, "tqrdll12: %s\n", reason.c_str());
    lastFailure = std::move(reason);
    return 1;
}

}  // namespace

// Returns 0 when the image was written, 1 when not; the reason goes to stderr and to
// EncodeQDFFailure.
extern "C" BV3_LIBRARY_EXPORT int BV3_LIBRARY_ENTRY EncodeQDF(const char* configPath, const char* outputPath) {
    try {
        lastFailure.clear();
        if (configPath == nullptr || outputPath == nullptr) {
            return fail("EncodeQDF needs a configuration and an output path");
        }
        bv3::qdf::encodeQdfFile(configPath, outputPath);
        return 0;
    } catch (const std::exception& failure) {
        return fail(failure.what());
    } catch (...) {
        return fail("unexpected failure");
    }
}

// Why the last EncodeQDF on this thread wrote nothing; "" after a call that wrote its image.
// Valid until the next EncodeQDF on this thread.
extern "C" BV3_LIBRARY_EXPORT const char* BV3_LIBRARY_ENTRY EncodeQDFFailure() {
    return lastFailure.c_str();
}
