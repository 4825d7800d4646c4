// Under the user's locale, as every Qt host runs: keys, tags, port and library names and the
// order of names are the same in every language. The Turkish locales are the hard case: their
// tolower leaves 'I' as it is (UTF-8) or makes it a dotless i (ISO-8859-9), so a comparison
// through the C library's case mapping tells "ID" from "id".
#include "locale_test_support.h"

#include "edit/channel_list.h"
#include "edit/name_order.h"
#include "edit/service_operations.h"
#include "loader_config.h"
#include "platform/com_port_name.h"
#include "platform/dynamic_library.h"
#include "qdfbuild/loader_config_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class UnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (const auto why = bv3::test::useLocale(GetParam())) {
            GTEST_SKIP() << *why;
        }
    }
    bv3::test::LocaleScope restore_;
};

TEST_P(UnderLocale, TheEncoderReadsTheDriversConfigurationKeys) {
    const std::string text = bv3::qdfbuild::formatLoaderConfig(0x12345678u, 4, "Config.raw", "Service.raw");
    ASSERT_NE(text.find("\tID\t"), std::string::npos) << "the driver writes the key in capitals";
    const auto config = bv3::qdf::parseLoaderConfig(text, "qorda.cfg");
    EXPECT_EQ(config.header.firstId, 0x12345000u);
    EXPECT_EQ(config.data.size(), 3u);
    const auto typed = bv3::qdf::parseLoaderConfig(
        "[HEADER\nID=1\nE_ID=2\nVER=3\n]\n[DATA\nFILE=a.raw\nADDRESS=$0\nTYPE=FLASH\nCOMPRESSION=YES\n]\n", "hand.cfg");
    EXPECT_EQ(typed.data.at(0).type, bv3::qdf::BlockType::flash);
}

TEST_P(UnderLocale, PortAndLibraryNamesMatchWhateverTheirCase) {
    EXPECT_EQ(bv3::platform::comPortNumber("COM3"), 3);
    EXPECT_EQ(bv3::platform::comPortNumber("cOm12"), 12);
    EXPECT_EQ(bv3::platform::DynamicLibrary::platformFileName("TQRDLL12.DLL"), "libTQRDLL12.so");
    EXPECT_EQ(bv3::platform::DynamicLibrary::platformFileName("tqrdll12.dLl"), "libtqrdll12.so");
}

// The order a person reads: case ignored for every letter, "I" among the other capitals, and
// numbers by their value.
TEST_P(UnderLocale, SortingByNameIgnoresCaseTheSameWayEverywhere) {
    auto db = std::make_unique<bv3::channeldb::ChannelDatabase>();
    const std::vector<std::string> names = {"Ibiza", "alpha", "\xC9toile", "Bravo", "channel 10", "Channel 2", "india"};
    for (const std::string& name : names) {
        bv3::channeldb::ServiceRecord& s = db->services[db->videoCount++];
        s.svcName = name;
    }
    auto list = bv3::edit::ChannelList::fromDatabase(*db, 4);
    bv3::edit::sortServices(list, bv3::edit::ServiceGroup::Video, 0, names.size(), bv3::edit::ServiceSortKey::Name);
    std::vector<std::string> sorted;
    for (std::size_t row = 0; row < names.size(); ++row) {
        sorted.push_back(list.database().services[row].svcName);
    }
    const std::vector<std::string> expected = {"alpha", "Bravo", "Channel 2", "channel 10", "Ibiza", "india", "\xC9toile"};
    EXPECT_EQ(sorted, expected);
    EXPECT_FALSE(bv3::edit::nameLess("ibiza", "IBIZA"));
    EXPECT_FALSE(bv3::edit::nameLess("IBIZA", "ibiza"));
    EXPECT_TRUE(bv3::edit::nameLess("\xE9tang", "\xC9toile"));  // é and É are one letter
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale,
                         ::testing::Values("C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
