#pragma once
// What helps a person whose serial port would not open, in the system's own terms: each OS
// backend knows what its error numbers mean and where ports are found.

#include <string>

namespace bv3::platform {

// For openSerialPort(name) that failed with the platform's error number `code` (a
// SerialOpenFailure's code, not -1): the device the name reached and, for the usual causes (no
// permission, in use, no such device), what to do. Empty when there is nothing to add.
std::string openFailureAdvice(int code, const std::string& name);

}  // namespace bv3::platform
