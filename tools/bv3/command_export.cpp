// bv3 export LIST OUT --model MC [--variant CV] [--format csv|json]: the services of a list as a
// table for a spreadsheet (CSV) or a program (JSON), one row per service in list order. The CSV,
// edited or not, can be given back to bv3 reorder --like as the order to take.
#include "bv3/command_registry.h"
#include "bv3/list_editing.h"
#include "edit/service_export.h"
#include "safe_write/safe_write.h"

#include <iostream>
#include <memory>

namespace {

namespace cli = bv3::cli;

struct ExportOptions {
    cli::ListOptions in;
    std::string output;
    std::string format = "csv";
    bool variantGiven = false;
};

void runExport(const ExportOptions& o) {
    const auto variant = o.variantGiven ? std::optional<std::uint8_t>(o.in.layout.variant()) : std::nullopt;
    const auto list = cli::openChannelList(o.in.list, o.in.layout.model(), variant);
    const auto& db = list.database();
    const std::string text = o.format == "json" ? bv3::edit::servicesJson(db) : bv3::edit::servicesCsv(db);
    if (o.output == "-") {
        std::cout << text;
        std::cout.flush();
        return;
    }
    bv3::safewrite::writeFileSafely(o.output, text);
    std::cout << "wrote " << o.output << ": " << db.serviceCount() << " services (" << db.videoCount << " video, "
              << db.audioCount << " audio)\n";
}

void install(CLI::App& app) {
    auto o = std::make_shared<ExportOptions>();
    auto* command = app.add_subcommand("export", "Write the services of a list as CSV (for a spreadsheet) or JSON");
    command->footer("Columns: kind, position, channel, name, provider, ts, favourites, then the numbers that\n"
                    "identify each service (svcWordA .. svcWordG, tsWordC .. tsWordB). The CSV, edited in a\n"
                    "spreadsheet or not, is a reference for bv3 reorder --like.");
    cli::addListOptions(*command, o->in, "LIST", "QNF list, compressed list, or uploaded image (with --variant)",
                        cli::VariantNeed::ForUploadedImages);
    command->add_option("OUT", o->output, "the file to write, - for stdout")->required();
    command->add_option("--format", o->format, "csv (default: RFC 4180, UTF-8, CRLF) or json")
        ->check(CLI::IsMember({"csv", "json"}));
    command->callback([o, command] {
        o->variantGiven = command->count("--variant") > 0;
        runExport(*o);
    });
}

const cli::CommandRegistration registration(35, "export", install);

}  // namespace
