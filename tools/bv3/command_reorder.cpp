// bv3 reorder IN OUT --like REF [--new end|drop|by-provider] [--report FILE [--report-format
// text|json]] [--carry-favourites] [--model MC] [--allow-empty]: puts a list (say, fresh from a
// rescan) into the order of a reference: another list (matching services by kind, name and TS
// numbers, and a renamed one by its service words and TS numbers), a CSV the list was exported
// as, or a file of names (matching by numbers, exact name, then loose name). Written only when
// the checks find no error for the model.
#include "bv3/command_registry.h"
#include "bv3/list_editing.h"
#include "bv3/reference_input.h"
#include "edit/match_report.h"
#include "edit/reference_order.h"
#include "safe_write/safe_write.h"

#include <iostream>
#include <map>
#include <memory>

namespace {

namespace cli = bv3::cli;
namespace edit = bv3::edit;

// Without --model the list is checked against model 1: the most room (4000 slots a list,
// every favourite list) and no list placed by channel numbers.
constexpr std::uint32_t defaultModel = 1;

struct ReorderOptions {
    std::string input;
    std::string output;
    std::string reference;
    std::uint32_t modelCode = defaultModel;
    std::uint32_t referenceModel = 0;
    bool referenceModelGiven = false;
    bool dropUnmatched = false;
    bool carryFavourites = false;
    bool container = false;
    bool allowEmpty = false;
    edit::NewServices newServices = edit::NewServices::End;
    std::string reportPath;
    std::string reportFormat = "text";
};

// The review of the match: to stdout for "-", otherwise written whole or not at all.
void writeReport(const ReorderOptions& options, const std::vector<edit::MatchReportLine>& lines) {
    const std::string text = options.reportFormat == "json" ? edit::matchReportJson(lines) : edit::matchReportText(lines);
    if (options.reportPath == "-") {
        std::cout << text;
        std::cout.flush();
    } else {
        bv3::safewrite::writeFileSafely(options.reportPath, text);
    }
}

// A list as reference: matched by name and TS, then by numbers; its favourites and channel
// numbers can follow.
edit::ReorderReport reorderLikeList(edit::ChannelList& list, const edit::ChannelList& reference,
                                    const ReorderOptions& options, std::vector<edit::MatchReportLine>& lines) {
    const edit::ReferenceMatch match = edit::matchListReference(list.database(), reference.database());
    const edit::MatchNotes notes = edit::matchNotesOf(list, match);
    edit::ReorderOptions how;
    how.dropUnmatched = options.dropUnmatched || options.newServices == edit::NewServices::Drop;
    how.newServices = options.newServices;
    how.carryFavourites = options.carryFavourites;
    if (options.referenceModelGiven) {
        how.referenceModel = static_cast<std::uint8_t>(options.referenceModel);
    }
    const edit::ReorderReport report = edit::reorderByReference(list, reference.database(), how);
    lines = edit::matchReportLines(list, notes, edit::referenceRowsOf(reference.database()), match.missing);
    return report;
}

// A CSV or a file of names: the counts come from the review lines.
edit::ReorderReport reorderLikeRows(edit::ChannelList& list, const std::vector<edit::ReferenceRow>& rows,
                                    const ReorderOptions& options, std::vector<edit::MatchReportLine>& lines) {
    const std::size_t before = list.database().serviceCount();
    const auto placement = options.dropUnmatched ? edit::NewServices::Drop : options.newServices;
    lines = edit::reorderLikeReference(list, rows, placement);
    edit::ReorderReport report;
    for (const auto& line : lines) {
        report.matched += line.how != "missing" && line.how != "not in reference" ? 1 : 0;
        report.matchedRenamed += line.how == "numbers" || line.how == "loose name" ? 1 : 0;
        report.referenceUnmatched += line.how == "missing" ? 1 : 0;
    }
    report.dropped = before - list.database().serviceCount();
    report.unmatched = before - report.matched;
    return report;
}

void run(const ReorderOptions& options) {
    const auto model = static_cast<std::uint8_t>(options.modelCode);
    edit::ChannelList list = cli::openChannelList(options.input, model, std::nullopt);
    const cli::ReferenceInput reference = cli::openReference(options.reference, model);
    if (options.carryFavourites && !reference.list) {
        throw cli::CommandFailure(options.reference +
                                  ": --carry-favourites takes the favourites of a list; a CSV or a file of names "
                                  "has none");
    }
    if (!options.reportPath.empty() && options.reportPath != "-") {
        bv3::safewrite::refuseUnwritableTarget(options.reportPath);
    }
    std::vector<edit::MatchReportLine> lines;
    const edit::ReorderReport report = reference.list ? reorderLikeList(list, *reference.list, options, lines)
                                                      : reorderLikeRows(list, reference.rows, options, lines);
    const bool dropped = options.dropUnmatched || options.newServices == edit::NewServices::Drop;
    // The review owns stdout when it is written there; the summary then goes to stderr.
    std::ostream& out = options.reportPath == "-" ? std::cerr : std::cout;
    out << options.input << ": " << report.matched << " services matched in " << options.reference << ", "
        << report.unmatched << " not found there"
        << (dropped ? " (dropped)"
            : options.newServices == edit::NewServices::ByProvider ? " (placed after their provider's)"
                                                                    : " (kept after the matched ones)")
        << "; " << report.referenceUnmatched << " of the reference's services have no counterpart\n";
    if (!reference.list) {
        std::map<std::string, std::size_t> byHow;
        for (const auto& line : lines) {
            ++byHow[line.how];
        }
        out << "  matched by numbers " << byHow["numbers"] << ", by name " << byHow["name"] << ", by loose name "
            << byHow["loose name"] << '\n';
    }
    if (report.matchedRenamed > 0 && reference.list) {
        out << "  " << report.matchedRenamed
                  << " of the matched are renamed services, matched by their service words and TS numbers\n";
    }
    if (report.numbersTaken > 0) {
        out << "  " << report.numbersTaken << " channel numbers taken from the reference\n";
    }
    if (options.carryFavourites && reference.list) {
        out << "  favourites: " << report.favouritesCarried << " entries carried over, "
                  << report.favouritesLeftOut << " left out (their service did not match or has no number)\n";
    }
    // A reference that matches nothing, with the unmatched dropped, leaves a list without a
    // service; written over its input, that would be the user's channel list gone.
    if (list.database().serviceCount() == 0 && !options.allowEmpty) {
        throw cli::CommandFailure(options.output + ": not written: the reordered list holds no services (" +
                                  std::to_string(report.matched) + " matched in " + options.reference +
                                  "); --allow-empty writes it all the same");
    }
    cli::refuseListWithErrors(list, options.output, std::cerr);
    cli::writeChannelList(list, options.output, options.container);
    out << "wrote " << options.output << '\n';
    if (!options.reportPath.empty()) {
        writeReport(options, lines);
    }
}

void install(CLI::App& app) {
    auto options = std::make_shared<ReorderOptions>();
    CLI::App* command =
        app.add_subcommand("reorder", "Order a channel list like a reference list (after a rescan, say)");
    command->footer(
        "A list as reference: services match by kind, name and TS numbers; a reference service left without a\n"
        "match then takes a renamed service of the same kind with the same service words and TS numbers.\n"
        "A CSV (as bv3 export writes it; only the name column is required) or a file of names, one a line:\n"
        "rows match by their numbers when they have them, then by exact name, then by name with case,\n"
        "spaces and accents ignored. Each service and each row match at most once.");
    command->add_option("IN", options->input, "QNF or compressed list to reorder")->required();
    command->add_option("OUT", options->output, "list to write")->required();
    command->add_option("--like", options->reference,
                        "the reference whose order to take: a list, a CSV or a file of names")
        ->required();
    command->add_flag("--drop-unmatched", options->dropUnmatched, "leave out services the reference does not have "
                                                                  "(as --new drop)");
    const std::map<std::string, edit::NewServices> placements{{"end", edit::NewServices::End},
                                                              {"drop", edit::NewServices::Drop},
                                                              {"by-provider", edit::NewServices::ByProvider}};
    command
        ->add_option("--new", options->newServices,
                     "services the reference does not have: end (after the matched ones, the default), drop, or "
                     "by-provider (after the last matched service of their provider)")
        ->transform(CLI::CheckedTransformer(placements, CLI::ignore_case));
    command->add_option("--report", options->reportPath,
                        "write how each service was placed (numbers, name, loose name, not in reference; missing "
                        "rows) to FILE, - for stdout");
    command->add_option("--report-format", options->reportFormat, "text (default) or json")
        ->check(CLI::IsMember({"text", "json"}));
    command->add_flag("--carry-favourites", options->carryFavourites,
                      "take the reference's favourite lists, where their services match");
    cli::addModelOption(*command, options->modelCode, " the result is checked against (default 1)", false);
    cli::addNumberOption(*command, "--reference-model", options->referenceModel,
                         "the reference's model, if its channel numbers are not its receiver's own",
                         bv3::channeldb::highestModelCode);
    command->add_flag("--container", options->container, "write OUT as a compressed (LZH) list");
    cli::addAllowEmptyFlag(*command, options->allowEmpty);
    command->callback([options, command] {
        options->referenceModelGiven = command->count("--reference-model") > 0;
        run(*options);
    });
}

const cli::CommandRegistration registration(31, "reorder", install);

}  // namespace
