// bv3 compress IN OUT [--mode good|fast|auto] [--threshold N]: writes the container of IN, as
// QnfToV3Qnf does with the default mode good. "-" is the standard input or output.
#include "bv3/command_registry.h"
#include "bv3/compress_failure.h"
#include "bv3/compress_progress.h"
#include "bv3/compressor_streams.h"
#include "channeldb/ascii_text.h"
#include "compress/lzrw1.h"
#include "platform/processors.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

struct CompressOptions {
    std::string input;
    std::string output;
    bv3::cli::ProgressMode progress = bv3::cli::ProgressMode::Auto;
    std::string mode = "good";
    std::uint32_t threshold = 40;
};

bv3::compress::TCompressMode modeNamed(std::string name) {
    name = bv3::channeldb::asciiLowered(name);
    return name == "fast"   ? bv3::compress::TCompressMode::Fast
           : name == "auto" ? bv3::compress::TCompressMode::Auto
                            : bv3::compress::TCompressMode::Good;
}

void run(const CompressOptions& options) {
    bv3::compress::Tlzrw1 component;
    bv3::cli::CompressProgress progress(component, options.input, options.progress);
    component.SetCompressMode(modeNamed(options.mode));
    component.SetThreshold(static_cast<std::int32_t>(options.threshold));
    component.SetSearchProcessors(bv3::platform::usableProcessors());
    bv3::cli::runCompressor(component, bv3::cli::CompressorOperation::Compress, options.input, options.output);
    progress.Finish(bv3::cli::writesToStandardOutput(options.output) ? std::cerr : std::cout);
}

void install(CLI::App& app) {
    auto options = std::make_shared<CompressOptions>();
    CLI::App* command =
        app.add_subcommand("compress", "Compress a file into an LZH (good) or LZRW1/KH (fast) container");
    command->add_option("IN", options->input, "file to compress, or - for the standard input")->required();
    command->add_option("OUT", options->output,
                        "container to write (replaced if it exists), or - for the standard output (the ratio "
                        "then goes to the standard error)")
        ->required();
    command->add_option("--mode", options->mode, "good (LZH, default), fast (LZRW1/KH) or auto (sampled)")
        ->check(CLI::IsMember({"good", "fast", "auto"}, CLI::ignore_case));
    bv3::cli::addNumberOption(*command, "--threshold", options->threshold,
                              "percentage below which auto picks fast (default 40)", 0x7FFFFFFF);
    bv3::cli::addProgressOptions(*command, options->progress);
    command->callback([options] { run(*options); });
}

const bv3::cli::CommandRegistration registration(50, "compress", install);

}  // namespace
