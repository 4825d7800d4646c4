// The console's control handler behind the interrupt guard. Windows calls it on a thread of
// its own when Ctrl-C or Ctrl-Break is pressed; answering TRUE keeps the process alive, so the
// transfer ends through its own cancel path and the port is released and the target removed.
#include "platform/console.h"
#include "platform/win32/windows_api.h"

#include <io.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace bv3::platform {

namespace {

std::atomic<bool> interrupted{false};
UINT consoleCodePage = 0;

// The console's code page belongs to the console, not to the process: the one it had comes
// back when the program ends, so the shell that started it is left as it was.
extern "C" void restoreConsoleCodePage() {
    ::SetConsoleOutputCP(consoleCodePage);
}

BOOL WINAPI onControl(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        interrupted = true;
        return TRUE;
    }
    return FALSE;  // closing the console, logging off: the default handling ends the process
}

}  // namespace

bool errorOutputIsTerminal() noexcept {
    // A console, not a pipe or a file: only a console redraws a line after a carriage return.
    return ::_isatty(::_fileno(stderr)) != 0;
}

void prepareConsole() noexcept {
    // The program's texts are UTF-8 (its manifest makes UTF-8 its code page); the console shows
    // them with its own code page unless told otherwise. Without a console this does nothing.
    consoleCodePage = ::GetConsoleOutputCP();
    if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(restoreConsoleCodePage);
    }
}

InterruptGuard::InterruptGuard() {
    interrupted = false;
    ::SetConsoleCtrlHandler(onControl, TRUE);
}

InterruptGuard::~InterruptGuard() {
    ::SetConsoleCtrlHandler(onControl, FALSE);
}

bool InterruptGuard::requested() noexcept {
    return interrupted;
}

}  // namespace bv3::platform
