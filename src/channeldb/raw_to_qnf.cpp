#include "channeldb/raw_to_qnf.h"

#include "channeldb/channel_database.h"
#include "channeldb/conversion_error.h"
#include "channeldb/file_input.h"
#include "channeldb/image_check.h"
#include "channeldb/layout.h"
#include "channeldb/model_code.h"
#include "channeldb/qnf_names.h"
#include "channeldb/qnf_writer.h"
#include "channeldb/raw_reader.h"
#include "channeldb/uploaded_image.h"
#include "safe_write/safe_write.h"

#include <algorithm>
#include <memory>

namespace bv3::channeldb {

namespace {

// The refusals made before the file is touched, then the bytes the conversion reads: nothing
// past the service area is ever read, so a huge file is not loaded whole.
std::string readUpload(const std::string& rawPath, const std::string& qnfPath, std::uint8_t modelCode) {
    requireKnownModel(modelCode, "cannot convert '" + rawPath + "'", rawPath);
    safewrite::refuseOutputThatIsInput(rawPath, qnfPath);
    return readFileBytes(rawPath, layoutFor(modelCode).uploadedServiceOffset + maxServiceAreaSize);
}

std::span<const std::uint8_t> bytesOf(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::unique_ptr<ChannelDatabase> convert(std::span<const std::uint8_t> file, const std::string& qnfPath,
                                         std::uint8_t configVariant, std::uint8_t modelCode) {
    auto db = std::make_unique<ChannelDatabase>();
    readRawImage(file, configVariant, modelCode, *db);
    writeQnfFile(qnfPath, *db);
    return db;
}

}  // namespace

std::vector<Finding> rawToQnf(const std::string& rawPath, const std::string& qnfPath, std::uint8_t configVariant,
              std::uint8_t modelCode) {
    const std::string file = readUpload(rawPath, qnfPath, modelCode);
    return qnfNameRepairs(*convert(bytesOf(file), qnfPath, configVariant, modelCode));
}

CheckedConversion rawToQnfChecked(const std::string& rawPath, const std::string& qnfPath, std::uint8_t configVariant,
                                  std::uint8_t modelCode) {
    const std::string file = readUpload(rawPath, qnfPath, modelCode);
    const auto bytes = bytesOf(file);
    const auto db = convert(bytes, qnfPath, configVariant, modelCode);
    // The check looks at the upload's own size at most. Where the service area of the model
    // reaches past it (a longer file), the list read for the check is the one of the shorter
    // bytes, so it is built again from them.
    const auto checked = bytes.first(std::min(bytes.size(), uploadedImageSize));
    CheckReport report = checked.size() == bytes.size() ? checkUploadedImage(checked, configVariant, modelCode, *db)
                                                        : checkUploadedImage(checked, configVariant, modelCode);
    return {qnfNameRepairs(*db), std::move(report)};
}

}  // namespace bv3::channeldb
