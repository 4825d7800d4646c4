// A port that would not open on Windows: a COM port that is not there, one that another
// program holds (Windows opens a port for one program at a time and answers the next with
// "access denied"), or the system's own words for anything else.
#include "platform/port_advice.h"
#include "platform/serial_port.h"
#include "platform/win32/windows_api.h"

namespace bv3::platform {

namespace {

std::string systemText(DWORD code) {
    char* buffer = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length > 0 && buffer != nullptr ? std::string(buffer, length) : std::string();
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
        text.pop_back();
    }
    return text.empty() ? "system error " + std::to_string(code) : text;
}

}  // namespace

std::string openFailureAdvice(int code, const std::string& name) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_UNIT:
        case ERROR_DEV_NOT_EXIST:
            return name + " does not exist; the Device Manager lists the COM ports under \"Ports (COM & LPT)\"";
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            return name + " is in use by another program; close it and try again";
        default:
            return code > 0 ? name + ": " + systemText(static_cast<DWORD>(code)) : std::string();
    }
}

}  // namespace bv3::platform
