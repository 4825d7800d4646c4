#include "serial/comm_error.h"

namespace bv3::serial {

ECommError::ECommError(const std::string& text, std::int32_t errorCode, bool deviceGone)
    : std::runtime_error(text + " (Error: " + std::to_string(errorCode) + ") "),
      errorCode_(errorCode),
      deviceGone_(deviceGone) {}

}  // namespace bv3::serial
