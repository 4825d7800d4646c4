// bv3 clean IN OUT --model MC [--variant CV] RULES [--dry-run]: takes out what the user does not
// want after a rescan (copies, the same name on other TS, providers, TS, names, a kind, then the
// rows nothing names any more), shows what goes in the short form of bv3 diff, and writes OUT
// unless --dry-run. Exit status: 0 something changed, 1 nothing matched (OUT not written),
// 2 trouble.
#include "bv3/command_registry.h"
#include "bv3/list_editing.h"
#include "edit/cleanup.h"
#include "edit/list_diff.h"
#include "edit/list_diff_report.h"
#include "safe_write/safe_write.h"

#include <iostream>
#include <map>
#include <memory>

namespace {

namespace cli = bv3::cli;
namespace edit = bv3::edit;

struct CleanOptions {
    cli::ListOptions in;
    std::string output;
    edit::CleanupRules rules;
    std::vector<std::string> kinds;
    std::vector<std::uint32_t> tsRows;
    std::string preferProvider;
    bool dryRun = false;
    bool container = false;
    bool allowEmpty = false;
    bool variantGiven = false;
};

std::string countsText(const edit::CleanupCounts& c) {
    std::string text;
    auto add = [&](std::size_t n, const char* what) {
        if (n > 0) {
            text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + what;
        }
    };
    add(c.duplicates, "duplicates");
    add(c.sameNameElsewhere, "same name on another TS");
    add(c.byProvider, "by provider");
    add(c.byTs, "by TS");
    add(c.byName, "by name");
    add(c.byKind, "by kind");
    add(c.providers, "unused providers");
    add(c.networks, "unused networks");
    add(c.ts, "unused TS");
    return text;
}

int runClean(CleanOptions& o) {
    for (const std::string& kind : o.kinds) {
        o.rules.kinds.push_back(kind == "video" ? 0 : 1);
    }
    o.rules.tsRows.assign(o.tsRows.begin(), o.tsRows.end());
    if (!o.preferProvider.empty()) {
        o.rules.preferProvider = o.preferProvider;
    }
    if (!o.rules.any()) {
        throw cli::CommandFailure("no rule given: name at least one of --duplicates, --same-name-elsewhere, "
                                  "--provider, --ts, --name, --kind, --unused");
    }
    const auto variant = o.variantGiven ? std::optional<std::uint8_t>(o.in.layout.variant()) : std::nullopt;
    edit::ChannelList list = cli::openChannelList(o.in.list, o.in.layout.model(), variant);
    if (!o.dryRun) {
        // Written whole through a temporary, OUT may be IN; one that can never be written is
        // refused before the work.
        bv3::safewrite::refuseUnwritableTarget(o.output);
    }
    const bv3::channeldb::ChannelDatabase before = list.database();
    const edit::CleanupPlan plan = edit::planCleanup(before, o.rules);
    for (const std::string& rule : plan.matchedNothing) {
        std::cerr << "bv3: " << o.in.list << ": " << rule << " matches no service\n";
    }
    const edit::CleanupCounts counts = edit::applyCleanup(list, o.rules);
    if (counts.total() == 0) {
        std::cout << o.in.list << ": nothing to clean up; " << o.output << " not written\n";
        return 1;
    }
    std::cout << o.in.list << ": " << counts.services() << " services to remove (" << countsText(counts) << ")\n";
    std::cout << edit::diffText(edit::diffLists(before, list.database()));
    if (o.dryRun) {
        std::cout << "dry run: " << o.output << " not written\n";
        return 0;
    }
    if (list.database().serviceCount() == 0 && !o.allowEmpty) {
        throw cli::CommandFailure(o.output + ": not written: the cleaned list holds no services; --allow-empty "
                                             "writes it all the same");
    }
    cli::refuseListWithErrors(list, o.output, std::cerr);
    cli::writeChannelList(list, o.output, o.container);
    std::cout << "wrote " << o.output << '\n';
    return 0;
}

void install(CLI::App& app) {
    auto o = std::make_shared<CleanOptions>();
    auto* command = app.add_subcommand(
        "clean", "Remove copies, unwanted services and unused rows from a list (exit 0 changed, 1 nothing "
                 "matched, 2 trouble)");
    cli::addListOptions(*command, o->in, "IN", "QNF list, compressed list, or uploaded image (with --variant)",
                        cli::VariantNeed::ForUploadedImages);
    command->add_option("OUT", o->output, "the cleaned list to write (QNF, or compressed with --container)")
        ->required();
    command->add_flag("--duplicates", o->rules.duplicates, "the same service twice (as bv3 duplicates finds): "
                                                           "keep the first");
    command->add_flag("--same-name-elsewhere", o->rules.sameNameElsewhere,
                      "a name repeated on other TS: keep the first, or the one of --prefer-provider");
    command->add_option("--prefer-provider", o->preferProvider,
                        "with --same-name-elsewhere: keep the service of this provider");
    command->add_option("--provider", o->rules.providers, "remove the services of this provider (may repeat)");
    command->add_option("--ts", o->tsRows, "remove the services on this TS row, as bv3 shows it (may repeat)");
    command->add_option("--name", o->rules.nameGlobs,
                        "remove services whose name matches this shell pattern, case ignored (may repeat)");
    command->add_option("--kind", o->kinds, "remove all video or all audio services")
        ->check(CLI::IsMember({"video", "audio"}));
    command->add_flag("--unused", o->rules.unused,
                      "remove providers, networks and TS that no service names (after the other rules)");
    command->add_flag("--dry-run", o->dryRun, "show what would go; write nothing");
    command->add_flag("--container", o->container, "write OUT as a compressed (LZH) list");
    cli::addAllowEmptyFlag(*command, o->allowEmpty);
    command->callback([o, command] {
        int status = 2;
        try {
            o->variantGiven = command->count("--variant") > 0;
            status = runClean(*o);
        } catch (const std::exception& trouble) {
            throw cli::CommandExit(2, trouble.what());
        }
        if (status != 0) {
            throw cli::CommandExit(status, "");
        }
    });
}

const cli::CommandRegistration registration(34, "clean", install);

}  // namespace
