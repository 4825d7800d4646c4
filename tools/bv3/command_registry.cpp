#include "bv3/command_registry.h"

#include "bv3/number_text.h"
#include "channeldb/model_code.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace bv3::cli {

namespace {

struct Registered {
    int order;
    std::string_view name;
    CommandInstaller installer;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> commands;
    return commands;
}

void install(CLI::App& app, const Registered& command) {
    command.installer(app);
    const auto installed = app.get_subcommands({});
    if (std::none_of(installed.begin(), installed.end(),
                     [&](const CLI::App* sub) { return sub->get_name() == command.name; })) {
        throw std::logic_error("the command registered as '" + std::string(command.name) +
                               "' installs no subcommand of that name");
    }
}

// Words that need the whole set of commands wherever they stand: the program's help lists
// every command and the completion script completes them all.
bool asksForEveryCommand(std::string_view word) {
    return word == "-h" || word == "--help" || word == "--help-all" || word == "--version" ||
           word.starts_with("--completion");
}

}  // namespace

CommandRegistration::CommandRegistration(int order, const char* name, CommandInstaller installer) {
    registry().push_back({order, name, installer});
}

void installRegisteredCommands(CLI::App& app) {
    auto commands = registry();
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& command : commands) {
        install(app, command);
    }
}

void installCommandsFor(CLI::App& app, int argc, const char* const* argv) {
    const std::span<const char* const> words(argv, argc > 0 ? static_cast<std::size_t>(argc) : 0);
    if (words.size() < 2 || std::any_of(words.begin() + 1, words.end(), asksForEveryCommand)) {
        installRegisteredCommands(app);
        return;
    }
    const auto named = std::find_if(registry().begin(), registry().end(),
                                    [&](const Registered& command) { return command.name == words[1]; });
    if (named == registry().end()) {
        installRegisteredCommands(app);
        return;
    }
    install(app, *named);
}

namespace {

// The number of single-letter insertions, deletions and replacements between two words.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::string> unknownCommandText(int argc, const char* const* argv) {
    if (argc < 2 || argv[1][0] == '-') {
        return std::nullopt;
    }
    const std::string_view word = argv[1];
    const Registered* closest = nullptr;
    std::size_t closestDistance = 3;  // further than two letters off is no typing slip
    for (const Registered& command : registry()) {
        if (command.name == word) {
            return std::nullopt;
        }
        if (const std::size_t distance = editDistance(word, command.name); distance < closestDistance) {
            closest = &command;
            closestDistance = distance;
        }
    }
    std::string text = "unknown command '" + std::string(word) + "'";
    if (closest != nullptr) {
        text += "; did you mean '" + std::string(closest->name) + "'?";
    }
    return text + "\nRun 'bv3 --help' for the commands.";
}

std::uint32_t parseNumber(const std::string& text, const std::string& what, std::uint32_t max) {
    const auto value = numberFromText(text, max);
    if (!value) {
        throw CLI::ValidationError(what, "'" + text + "' is not a number from 0 to " + std::to_string(max) +
                                             " (decimal or 0x-hex)");
    }
    return *value;
}

CLI::Option* addNumberOption(CLI::App& command, const std::string& name, std::uint32_t& target,
                             const std::string& description, std::uint32_t max) {
    return command
        .add_option_function<std::string>(
            name, [&target, name, max](const std::string& text) { target = parseNumber(text, name, max); },
            description)
        ->type_name("N");
}

namespace {

CLI::Option* addVariantOption(CLI::App& command, std::uint32_t& configVariant, const std::string& use = "") {
    return addNumberOption(command, "--variant", configVariant, "configuration variant (0-255)" + use, 0xFF);
}

}  // namespace

CLI::Option* addModelOption(CLI::App& command, std::uint32_t& modelCode, const std::string& use, bool required,
                            std::uint32_t modelMax) {
    CLI::Option* option = addNumberOption(command, "--model", modelCode,
                                          "receiver model code (" + channeldb::knownModelRange("..") + ")" + use, modelMax);
    return required ? option->required() : option;
}

void addReceiverLayoutOptions(CLI::App& command, ReceiverLayout& layout) {
    addVariantOption(command, layout.configVariant)->required();
    addModelOption(command, layout.modelCode);
}

void addListOptions(CLI::App& command, ListOptions& options, const std::string& name, const std::string& description,
                    VariantNeed variant, std::uint32_t modelMax) {
    command.add_option(name, options.list, description)->required();
    addModelOption(command, options.layout.modelCode, "", true, modelMax);
    if (variant == VariantNeed::Required) {
        addVariantOption(command, options.layout.configVariant)->required();
    } else {
        addVariantOption(command, options.layout.configVariant, ", for uploaded images");
    }
}

void addAllowEmptyFlag(CLI::App& command, bool& allowEmpty) {
    command.add_flag("--allow-empty", allowEmpty, "accept a list without services (its images empty the receiver)");
}

void addProgressOptions(CLI::App& command, ProgressMode& mode) {
    auto* progress = command.add_flag_callback(
        "--progress", [&mode] { mode = ProgressMode::Always; },
        "show running progress even when stderr is not a terminal");
    auto* quiet =
        command.add_flag_callback("--quiet,-q", [&mode] { mode = ProgressMode::Quiet; }, "print nothing but errors");
    progress->excludes(quiet);
}

}  // namespace bv3::cli
