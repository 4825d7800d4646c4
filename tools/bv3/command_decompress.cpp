// bv3 decompress IN OUT: restores either kind of container, as V3QnfToQnf does. "-" is the
// standard input or output.
#include "bv3/command_registry.h"
#include "bv3/compress_failure.h"
#include "bv3/compress_progress.h"
#include "bv3/compressor_streams.h"
#include "compress/lzrw1.h"

#include <memory>
#include <string>

namespace {

struct DecompressOptions {
    std::string input;
    std::string output;
    bv3::cli::ProgressMode progress = bv3::cli::ProgressMode::Auto;
};

void run(const DecompressOptions& options) {
    bv3::compress::Tlzrw1 component;
    bv3::cli::CompressProgress progress(component, options.input, options.progress);
    bv3::cli::runCompressor(component, bv3::cli::CompressorOperation::Decompress, options.input, options.output);
    progress.Finish(bv3::cli::writesToStandardOutput(options.output) ? std::cerr : std::cout);
}

void install(CLI::App& app) {
    auto options = std::make_shared<DecompressOptions>();
    CLI::App* command = app.add_subcommand("decompress", "Restore a file from its LZH or LZRW1/KH container");
    command->add_option("IN", options->input, "container to read, or - for the standard input")->required();
    command->add_option("OUT", options->output,
                        "file to write (replaced if it exists), or - for the standard output (the ratio then goes "
                        "to the standard error)")
        ->required();
    bv3::cli::addProgressOptions(*command, options->progress);
    command->callback([options] { run(*options); });
}

const bv3::cli::CommandRegistration registration(51, "decompress", install);

}  // namespace
