// A port that would not open on Linux: the device file, its group and the ports folder.
#include "platform/port_advice.h"
#include "platform/serial_port.h"

#include <cerrno>
#include <cstring>

namespace bv3::platform {

std::string openFailureAdvice(int code, const std::string& name) {
    const std::string path = resolveDeviceName(name);
    const std::string device = path == name ? path : name + " (" + path + ")";
    switch (code) {
        case EACCES:
        case EPERM:
            return "permission denied on " + device +
                   ": serial devices belong to the 'dialout' group; add yourself with "
                   "'sudo usermod -aG dialout $USER' and log in again";
        case EBUSY:
            return device + " is in use by another program";
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return "no device at " + device +
                   "; name a device path, or link ComN in $BV3_PORTS_DIR (default ~/.bv3/ports) to it";
        default:
            return code > 0 ? device + ": " + std::strerror(code) : std::string();
    }
}

}  // namespace bv3::platform
