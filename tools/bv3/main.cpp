// bv3: the channel database service library's operations from the command line.
// Exit status: 0 success, 1 the operation failed, 2 the command line was wrong.

#include "bv3/bash_completion.h"
#include "bv3/command_registry.h"
#include "bv3/interruptions.h"
#include "bv3/standard_output.h"
#include "bv3_version.h"
#include "platform/console.h"

#include <exception>
#include <iostream>

namespace {

// The command's status once its output is known to have been written: a report that was lost
// fails the command (diff's 2 is its "trouble"; 1 would read as "different").
int withOutputChecked(const CLI::App& app, int status) {
    const auto failure = bv3::cli::standardOutputFailure();
    if (!failure) {
        return status;
    }
    std::cerr << "bv3: cannot write the standard output: " << *failure << '\n';
    const auto commands = app.get_subcommands();
    const bool diff = !commands.empty() && commands.front()->get_name() == "diff";
    return diff ? 2 : (status == 0 ? 1 : status);
}

}  // namespace

int main(int argc, char** argv) {
    bv3::platform::prepareConsole();
    bv3::cli::handleInterruptions();
    CLI::App app{"bv3 - channel lists, receiver images and transfers for the Brevora V3 receiver", "bv3"};
    app.require_subcommand(1);
    app.set_version_flag("--version", "bv3 " BV3_VERSION);
    if (const auto unknown = bv3::cli::unknownCommandText(argc, argv)) {
        std::cerr << "bv3: " << *unknown << '\n';
        return 2;
    }
    try {
        bv3::cli::installCommandsFor(app, argc, argv);
        bv3::cli::addCompletionOption(app);
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return withOutputChecked(app, status == 0 ? 0 : 2);
    } catch (const bv3::cli::CommandExit& ending) {
        if (*ending.what() != '\0') {
            std::cerr << "bv3: " << ending.what() << '\n';
        }
        return withOutputChecked(app, ending.status());
    } catch (const std::exception& failure) {
        std::cerr << "bv3: " << failure.what() << '\n';
        return withOutputChecked(app, 1);
    }
    return withOutputChecked(app, 0);
}
