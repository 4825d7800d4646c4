#include "channeldb/model_code.h"

#include "channeldb/conversion_error.h"

namespace bv3::channeldb {

std::string knownModelRange(const char* separator) {
    return "0" + std::string(separator) + std::to_string(highestModelCode);
}

std::string unknownModelText(unsigned modelCode) {
    return "model code " + std::to_string(modelCode) + " is not a receiver model this system knows (" +
           knownModelRange() + ")";
}

void requireKnownModel(unsigned modelCode, const std::string& context, const std::string& fileName) {
    if (modelCode > highestModelCode) {
        throw ConversionError(
            context.empty() ? unknownModelText(modelCode) : context + ": " + unknownModelText(modelCode), fileName);
    }
}

}  // namespace bv3::channeldb
