#pragma once
// The seam to the console a command-line program runs in: whether its error output is a
// terminal (where a progress line may redraw itself in place), and Ctrl-C, which cancels a
// transfer the way the dialog's Cancel button does instead of ending the process.

namespace bv3::platform {

// Whether the process's error output is an interactive terminal or console.
bool errorOutputIsTerminal() noexcept;

// Prepares the console for the program's texts, once at its start: on systems whose console
// has a code page of its own, the console shows the program's UTF-8 texts (file names with
// accents) as they are.
void prepareConsole() noexcept;

// For its lifetime, Ctrl-C (and Ctrl-Break, where there is one) no longer ends the process but
// is noted, to be asked for with requested(). One guard at a time; the previous handling comes
// back when it goes.
class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // Whether Ctrl-C was pressed since the guard was made.
    static bool requested() noexcept;
};

}  // namespace bv3::platform
