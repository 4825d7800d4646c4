#pragma once
// The receiver model code as a checked value. A code is checked once, where it enters (an
// option, a setting, a host's argument), with the one message every refusal of a model uses;
// what takes a ModelCode need not check again.

#include "channeldb/layout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bv3::channeldb {

// "model code N is not a receiver model this system knows (0 to 5)"
std::string unknownModelText(unsigned modelCode);
// "0 to 5", "0..5" or "0-5": the known codes as a range, for help texts.
std::string knownModelRange(const char* separator = " to ");

// Throws ConversionError with unknownModelText, after "context: " when one is given, naming
// fileName as the file it is about.
void requireKnownModel(unsigned modelCode, const std::string& context = {}, const std::string& fileName = {});

class ModelCode {
public:
    // The code, or none when no receiver of that code is known.
    static std::optional<ModelCode> of(unsigned value) {
        return value <= highestModelCode ? std::optional(ModelCode(static_cast<std::uint8_t>(value))) : std::nullopt;
    }
    // The code; throws ConversionError (as requireKnownModel) when it is not known.
    static ModelCode checked(unsigned value, const std::string& context = {}) {
        requireKnownModel(value, context);
        return ModelCode(static_cast<std::uint8_t>(value));
    }

    std::uint8_t value() const { return value_; }
    // The code as the readers and writers take it.
    operator std::uint8_t() const { return value_; }  // NOLINT(google-explicit-constructor)
    friend bool operator==(ModelCode, ModelCode) = default;

private:
    explicit ModelCode(std::uint8_t value) : value_(value) {}
    std::uint8_t value_;
};

}  // namespace bv3::channeldb
