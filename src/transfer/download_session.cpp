#include "transfer/download_session.h"

namespace bv3::transfer {

DownloadSession::DownloadSession(serial::TComm& comm, TransferView& view) : PortSession(comm, view) {}

void DownloadSession::start() {
    comm().Open();
    closed_ = false;
    completed_ = false;
    failure_.reset();
    fetched_.reset(0);
    // The file is only read: it is opened for reading, and its attributes are left alone.
    if (const auto reason = file_.open(filePath())) {
        protocol_.reset(std::nullopt);
        view().reportFailure({.kind = TransferFailure::Kind::SourceUnopenable, .path = filePath(), .detail = *reason});
        return;
    }
    fetched_.reset(file_.size());
    protocol_.reset(static_cast<std::int64_t>(file_.size()));
}

// A refused request is the transfer's failure; the protocol finishes the transfer next.
void DownloadSession::refuseRequest(const TransferFailure& refusal) {
    failure_ = refusal;
    view().showFailure(refusal);
}

void DownloadSession::readSource(std::uint32_t offset, std::span<std::uint8_t> into) {
    file_.read(offset, into);
    fetched_.add(offset, into.size());
}

void DownloadSession::fail(TransferFailure failure) {
    failure_ = std::move(failure);
    view().showFailure(*failure_);
    protocol_.stop();
    comm().Close();
    file_.close();
    view().reportFailure(*failure_);
}

void DownloadSession::finish() {
    protocol_.stop();
    if (protocol_.endRequested() && !failure_) {
        completed_ = true;
    }
    comm().Close();
    file_.close();
    if (!closed_) {
        closed_ = true;
        view().close();
    }
}

}  // namespace bv3::transfer
