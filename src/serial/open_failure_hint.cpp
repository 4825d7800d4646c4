#include "serial/open_failure_hint.h"

#include "platform/port_advice.h"
#include "platform/serial_port.h"

namespace bv3::serial {

std::string OpenFailureHint(const ECommError& error, const std::string& deviceName) {
    if (error.ErrorCode() == -1) {
        const std::string path = platform::resolveDeviceName(deviceName);
        const std::string device = path == deviceName ? path : deviceName + " (" + path + ")";
        return device + " is not a serial device";
    }
    // The error number is the system's own, and so is the advice.
    return platform::openFailureAdvice(error.ErrorCode(), deviceName);
}

}  // namespace bv3::serial
