// The upload protocol driven as a receiver and a noisy line drive it: the simulated receiver
// serves its memory, and the fuzzer decides how its bytes arrive (chunk sizes, losses, noise)
// and when the watchdog fires. Checked: no access outside a buffer (the sanitizers), at most
// one outcome, nothing sent or reported after it, and an upload completed over a line that
// only split or lost bytes is exactly the receiver's memory in the uploaded form. (Noise that
// replaces a data byte cannot be told apart: the line protocol carries no checksum.)
//
// Kept cheap per input, so that a campaign gets deep: the receiver's memory, the image it
// should upload and the protocol (with its image-sized buffer) are made once and reused, the
// protocol reset as the upload dialog resets it each time it is shown. Fresh ones cost three
// 400 KB allocations and fills per input, which with a queue grown byte by byte made up most
// of an input's time.
#include "line_fuzz_helpers.h"
#include "transfer/upload_protocol.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace bv3;
using fuzzline::finding;

class Host final : public transfer::UploadHost, public transfer::TransferProgress {
public:
    // Back to the state of a new host, talking to this input's receiver.
    void reset(stbsim::ReceiverSimulator& receiver) {
        receiver_ = &receiver;
        watchdog = false;
        outcomes = 0;
        image.clear();
    }
    void sendBytes(std::span<const std::uint8_t> bytes) override {
        if (outcomes > 0) {
            finding("bytes sent after the outcome");
        }
        for (const std::uint8_t b : bytes) {
            receiver_->handleByte(b);
        }
    }
    transfer::TransferProgress& progress() override { return *this; }
    void showPhase(transfer::TransferPhase) override {}
    void showCounter(transfer::BlockCounter) override {}
    void showProgress(int) override {}
    void showRetry(transfer::RetryNotice) override {}
    void setWatchdog(bool enabled) override { watchdog = enabled; }
    void completeUpload(std::span<const std::uint8_t> received) override {
        ++outcomes;
        image.assign(received.begin(), received.end());
    }

    bool watchdog = false;
    int outcomes = 0;
    std::vector<std::uint8_t> image;

private:
    stbsim::ReceiverSimulator* receiver_ = nullptr;
};

// The file an upload of the receiver's memory must give.
const std::vector<std::uint8_t>& expectedImage() {
    static const std::vector<std::uint8_t> image = fuzzline::sampleMemory().uploadedImage();
    return image;
}

// Feeds one read's bytes; an UploadFailure is the transfer's one failure event.
void arrive(transfer::UploadProtocol& protocol, Host& host, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || protocol.finished() || host.outcomes > 0) {
        return;
    }
    try {
        protocol.receive(bytes);
    } catch (const transfer::UploadFailure&) {
        ++host.outcomes;
        protocol.stop();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzline::QueuedLink link;
    link.reset();
    stbsim::ReceiverSimulator receiver(fuzzline::sampleMemory(), stbsim::SimulatorOptions{}, link);
    static Host host;
    static transfer::UploadProtocol protocol(host);
    host.reset(receiver);
    protocol.reset();
    receiver.start();

    fuzzline::Script script(std::span(data, size));
    const fuzzline::LineDamage damage = fuzzline::playScript(
        script, link, [&](std::span<const std::uint8_t> bytes) { arrive(protocol, host, bytes); },
        [&] {
            if (host.watchdog && !protocol.finished()) {
                protocol.watchdogFired();
            }
        },
        [&] { return host.outcomes != 0; });
    // Lost bytes only shorten what arrives; inserted ones may replace a data byte unseen.
    const bool noisy = damage.noise;
    // A clean line from here on, for a while: what the receiver says arrives, and the watchdog
    // fires whenever the line falls silent, a bounded number of times. Bounded so that an input
    // costs about what its script asks (a whole upload is 401,408 bytes through both sides);
    // an empty script runs the whole upload, as a clean line would.
    std::size_t cleanBytes = size == 0 ? SIZE_MAX : 3 * 4096;
    for (int silences = 0; host.outcomes == 0 && !protocol.finished() && silences < 12 && cleanBytes > 0;) {
        if (link.pending() != 0) {
            const auto bytes = fuzzline::takeArrived(link, std::min<std::size_t>(4096, cleanBytes));
            cleanBytes -= bytes.size();
            arrive(protocol, host, bytes);
        } else if (host.watchdog) {
            ++silences;
            protocol.watchdogFired();
        } else {
            break;
        }
    }
    if (host.outcomes > 1) {
        finding("more than one outcome");
    }
    if (!host.image.empty() && !noisy) {
        const auto& expected = expectedImage();
        if (host.image.size() != expected.size() || !std::equal(host.image.begin(), host.image.end(), expected.begin())) {
            finding("an upload completed with an image that is not the receiver's memory");
        }
    }
    return 0;
}
