#include "qdfbuild/encoder_call.h"

#include "platform/dynamic_library.h"
#include "qdfbuild/build_names.h"
#include "qdfbuild/qdf_build_error.h"

#include <cstring>

namespace bv3::qdfbuild {

namespace {

// The loader hands out an object address; an entry is a function. memcpy is the conversion
// that every compiler accepts without a warning.
template <class Entry>
Entry entryAt(void* address) {
    Entry entry = nullptr;
    static_assert(sizeof entry == sizeof address);
    std::memcpy(&entry, &address, sizeof entry);
    return entry;
}

}  // namespace

std::string callEncoder(const std::string& libraryName, const std::string& configPath, const std::string& outputPath) {
    platform::DynamicLibrary library = [&] {
        try {
            return platform::DynamicLibrary(libraryName);
        } catch (const platform::DynamicLibraryError& failure) {
            throw QdfBuildError("cannot build the download image \"" + outputPath +
                                "\": the encoder is missing: " + failure.what());
        }
    }();
    void* address = library.symbol(encoderEntryName);
    if (address == nullptr) {
        throw QdfBuildError("cannot build the download image \"" + outputPath + "\": the encoder library \"" +
                            libraryName + "\" (" + library.fileName() + ") has no entry " + encoderEntryName);
    }
    entryAt<EncodeQdfEntry>(address)(configPath.c_str(), outputPath.c_str());
    std::string reason;
    if (void* failureAddress = library.symbol(encoderFailureEntryName)) {
        const char* text = entryAt<EncodeQdfFailureEntry>(failureAddress)();
        reason = text != nullptr ? text : "";
    }
    library.close();
    return reason;
}

}  // namespace bv3::qdfbuild
