#include "interface/converter.h"

#include "compress/lzrw1.h"
#include "platform/processors.h"

namespace bv3::interface {

// The converter's compressor keeps every property at its default. It lives on a form that is
// never shown, so it does not count as visible and shows no progress. Its search may use the
// processors the host process is allowed.
TfrmQnfToQdf::TfrmQnfToQdf() : LZHCompress(std::make_unique<compress::Tlzrw1>()) {
    LZHCompress->SetVisible(false);
    LZHCompress->SetSearchProcessors(platform::usableProcessors());
    LZHCompress->Loaded();
}

TfrmQnfToQdf::~TfrmQnfToQdf() = default;

}  // namespace bv3::interface
