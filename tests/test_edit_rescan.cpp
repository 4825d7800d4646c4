// After a rescan: the list exported as a table, a reference the user keeps outside the editor
// (CSV or plain names) matched against a list and applied, the review of that match, cleanup
// rules, and renumbering a range.

#include "edit/cleanup.h"
#include "edit/csv_table.h"
#include "edit/favourite_membership.h"
#include "edit/match_report.h"
#include "edit/reference_file.h"
#include "edit/reference_match.h"
#include "edit/reference_placement.h"
#include "edit/service_export.h"
#include "edit/service_operations.h"
#include "edit_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace bv3::edit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::namesOf;
using testing::rowNamed;
using testing::sampleList;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

TEST(EditRescanExport, WritesTheNamedColumnsInListOrderAsRfc4180) {
    ChannelList list = sampleList();
    renameService(list, rowNamed(list, "Lumen One"), "Lumen \"One\", HD");
    const std::string csv = servicesCsv(list.database());
    const auto lines = linesOf(csv);
    ASSERT_EQ(lines.size(), 61u);  // header and 60 services, each ending in CRLF
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    EXPECT_EQ(lines[0],
              "kind,position,channel,name,provider,ts,favourites,svcWordA,svcWordB,svcWordC,svcWordD,svcWordG,"
              "tsWordC,tsLongA,tsLongB,tsByteA,tsByteB,tsWordA,tsWordB");
    // In favourite lists 0 of the video group (entry 1), with its TS's numbers.
    EXPECT_EQ(lines[1],
              "video,1,1,\"Lumen \"\"One\"\", HD\",Lumen Media,0: 11156 / 22000,\u2605 0,10100,160,161,160,256,"
              "1000,11156,22000,0,3,1,3000");
    EXPECT_THAT(lines[43], ::testing::StartsWith("audio,1,1,Kestrel FM,Kestrel Radio,0: 11156 / 22000,"));
}

TEST(EditRescanExport, JsonCarriesTheSameKeysWithNumbersAsNumbers) {
    ChannelList list = sampleList();
    setChannelNumber(list, rowNamed(list, "Lumen Two"), 0);
    const std::string json = servicesJson(list.database());
    EXPECT_THAT(json, HasSubstr("{\"kind\": \"video\", \"position\": 1, \"channel\": 1, \"name\": \"Lumen One\", "
                                "\"provider\": \"Lumen Media\", \"ts\": \"0: 11156 / 22000\", \"favourites\": "
                                "\"\u2605 0\", \"svcWordA\": 10100,"));
    EXPECT_THAT(json, HasSubstr("\"position\": 2, \"channel\": null, \"name\": \"Lumen Two\""));
    EXPECT_EQ(json.front(), '[');
    EXPECT_TRUE(json.ends_with("}\n]\n"));
    EXPECT_EQ(servicesJson(ChannelList(4).database()), "[]\n");
}

TEST(EditRescanCsv, ReadsQuotedFieldsSeparatorsAndLineEnds) {
    const auto records = readCsv("a,\"b,1\",\"say \"\"hi\"\"\"\r\n\r\nx,\"two\nlines\",\nlast", ',');
    ASSERT_EQ(records.size(), 3u);
    EXPECT_THAT(records[0].fields, ElementsAre("a", "b,1", "say \"hi\""));
    EXPECT_EQ(records[1].line, 3u);
    EXPECT_THAT(records[1].fields, ElementsAre("x", "two\nlines", ""));
    EXPECT_EQ(records[2].line, 5u);
    EXPECT_EQ(csvSeparatorOf("name;kind"), ';');
    EXPECT_EQ(csvSeparatorOf("name\tkind"), '\t');
    EXPECT_EQ(csvSeparatorOf("\"a;b\",c"), ',');
}

// A reference CSV as a spreadsheet may give it back, and the services it places first.
struct CsvCase {
    const char* what;
    std::string text;
    std::vector<std::string> firstVideo;  // the video list's first names after the reorder
    std::vector<std::string> how;         // how those matched
};

// The exported row of "Polaris 2", renamed in the spreadsheet.
std::string renamedRow() {
    const auto lines = linesOf(servicesCsv(sampleList().database()));
    std::string row = lines[11];
    row.replace(row.find(",Polaris 2,"), 11, ",My Favourite,");
    return lines[0] + "\r\n" + row + "\r\n";
}

TEST(EditRescanReference, CsvEditedInASpreadsheetStillOrdersTheList) {
    const std::vector<CsvCase> cases{
        {"rows moved", "kind,name\r\nvideo,Polaris 2\r\nvideo,Lumen One\r\n", {"Polaris 2", "Lumen One", "Lumen Two"},
         {"name", "name", "not in reference"}},
        {"a renamed row keeps its numbers", renamedRow(), {"Polaris 2"}, {"numbers"}},
        {"columns deleted, reordered and added", "notes,name,colour\r\nsee later,Tundra TV,red\r\n", {"Tundra TV"},
         {"name"}},
        {"loose names", "name\r\n  orbis   KIDS \r\npolaris weather\r\n", {"Orbis Kids", "Polaris Weather"},
         {"loose name", "loose name"}},
        {"semicolons, a byte order mark and quotes", "\xEF\xBB\xBFkind;name\r\nvideo;\"Helios; Arte\"\r\nvideo;\"Helios Cucina\"\r\n",
         {"Helios Cucina"}, {"name"}},
        {"an audio row does not take a video service", "kind,name\r\naudio,Lumen One\r\nvideo,Lumen Two\r\n",
         {"Lumen Two", "Lumen One"}, {"name", "not in reference"}},
    };
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelList list = sampleList();
        const auto rows = readReferenceCsv(c.text, "ref.csv");
        const auto report = reorderLikeReference(list, rows, NewServices::End);
        const auto names = namesOf(list, ServiceGroup::Video);
        ASSERT_GE(names.size(), c.firstVideo.size());
        EXPECT_EQ(std::vector(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(c.firstVideo.size())),
                  c.firstVideo);
        for (std::size_t i = 0; i < c.how.size(); ++i) {
            EXPECT_EQ(report[i].how, c.how[i]) << report[i].name;
        }
    }
}

TEST(EditRescanReference, ExportedListMatchesItselfByNumbersEvenWhenRenamed) {
    const ChannelList reference = sampleList();
    ChannelList list = sampleList();
    renameService(list, rowNamed(list, "Orbis Kids"), "Orbis Junior");
    moveServicesToBottom(list, {rowNamed(list, "Lumen One")});
    const auto rows = readReferenceText(servicesCsv(reference.database()), "master.txt");
    const ReferenceMatch match = matchReference(list.database(), rows);
    EXPECT_TRUE(match.missing.empty());
    EXPECT_EQ(std::count(match.how.begin(), match.how.end(), MatchHow::Numbers), 60);
    applyReferencePlacement(list, match.referenceOf, NewServices::End, "Order like the reference");
    auto expected = namesOf(reference, ServiceGroup::Video);
    expected[4] = "Orbis Junior";
    EXPECT_EQ(namesOf(list, ServiceGroup::Video), expected);
}

TEST(EditRescanReference, RefusalsNameTheFileTheLineAndTheReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Date,Amount,Payee\r\n1.1.,12,Shop\r\n", "ref.csv: line 1: the header names no \"name\" column"},
        {"name,kind\r\nLumen One,video\r\nLumen Two,video,extra\r\n", "ref.csv: line 3: the row has 3 fields, the header only 2"},
        {"name\r\nLumen One\r\n\"Lumen Two\r\n", "ref.csv: line 3: a quoted field is not closed"},
        {"name\r\n\"Lumen\" One\r\n", "ref.csv: line 2: text after the closing quote"},
        {"name,kind\r\nLumen One,radio\r\n", "ref.csv: line 2: kind \"radio\" is neither video nor audio"},
        {"name,svcWordA\r\nLumen One,ten\r\n", "ref.csv: line 2: column svcWordA holds \"ten\""},
        {"", "ref.csv: the file is empty"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        try {
            readReferenceCsv(text, "ref.csv");
            ADD_FAILURE() << "accepted";
        } catch (const ReferenceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

TEST(EditRescanReference, NameFilesInUtf8OrLatin1AndTheRestRefused) {
    const auto utf8 = readReferenceNames("# my order\n\nT\xC3\xA9l\xC3\xA9 Un\r\n  Lumen One  \n", "mine.txt");
    ASSERT_EQ(utf8.size(), 2u);
    EXPECT_EQ(utf8[0].name, "T\xC3\xA9l\xC3\xA9 Un");
    EXPECT_EQ(utf8[0].line, 3u);
    EXPECT_EQ(utf8[1].name, "Lumen One");
    EXPECT_FALSE(utf8[1].group);
    const auto latin1 = readReferenceNames("T\xE9l\xE9 Un\n", "mine.txt");
    ASSERT_EQ(latin1.size(), 1u);
    EXPECT_EQ(latin1[0].name, "T\xC3\xA9l\xC3\xA9 Un");

    EXPECT_THROW(
        {
            try {
                readReferenceText(std::string("Lumen One\nabc\0\x01\x02", 16), "image.bin");
            } catch (const ReferenceError& e) {
                EXPECT_STREQ(e.what(), "image.bin: line 2: control characters: a binary file, not a list of names");
                throw;
            }
        },
        ReferenceError);
    // A table of another program is not taken for names, whatever its file is called.
    EXPECT_THROW(readReferenceText("Date,Amount,Payee\n", "export.txt"), ReferenceError);
    // A shared list of names, one holding a comma, is names.
    EXPECT_EQ(readReferenceText("Lumen One\nSat, Two\n", "shared.txt").size(), 2u);
    EXPECT_EQ(readReferenceText("kind,name\nvideo,Lumen One\n", "shared.txt").front().group, 0);
}

TEST(EditRescanMatch, LooseNamesFoldCaseSpacesAndAccents) {
    const std::vector<std::pair<std::string, std::string>> same{
        {"ZDF  HD", "zdf hd"},
        {"T\xC3\xA9l\xC3\xA9", "Tele"},
        {" \xC3\x9C" "ber Alles ", "uber alles"},
        {"\xC3\x85rhus \xC3\x86", "arhus ae"},
        {"\xC5\xA0port", "sport"},
    };
    for (const auto& [a, b] : same) {
        EXPECT_EQ(looseName(a), looseName(b)) << a;
    }
    EXPECT_NE(looseName("ZDF HD"), looseName("ZDFHD"));
}

TEST(EditRescanMatch, EachServiceAndEachRowAtMostOnceAndExactNamesFirst) {
    ChannelList list = sampleList();
    renameService(list, rowNamed(list, "Lumen Two"), "T\xE9l\xE9");  // the receiver's bytes
    renameService(list, rowNamed(list, "Lumen News"), "tele");
    renameService(list, rowNamed(list, "Orbis Kids"), "Twin");
    renameService(list, rowNamed(list, "Orbis Sport"), "Twin");
    // "TELE" would take "Télé" loosely, but the exact "Télé" row further down has it first.
    const auto rows = readReferenceNames("TELE\nT\xC3\xA9l\xC3\xA9\nTwin\nTwin\nTwin\nGone\n", "mine.txt");
    const ReferenceMatch match = matchReference(list.database(), rows);
    EXPECT_EQ(match.referenceOf[rowNamed(list, "T\xE9l\xE9")], 1u);
    EXPECT_EQ(match.how[rowNamed(list, "T\xE9l\xE9")], MatchHow::Name);
    EXPECT_EQ(match.referenceOf[rowNamed(list, "tele")], 0u);
    EXPECT_EQ(match.how[rowNamed(list, "tele")], MatchHow::LooseName);
    EXPECT_EQ(match.referenceOf[rowNamed(list, "Twin")], 2u);
    EXPECT_EQ(match.referenceOf[rowNamed(list, "Twin") + 1], 3u);
    EXPECT_THAT(match.missing, ElementsAre(4u, 5u));
}

TEST(EditRescanPlacement, NewServicesAtTheEndDroppedOrByProvider) {
    // The reference names three services: Orbis Kids, Lumen One and Polaris 1.
    const auto rows = readReferenceNames("Orbis Kids\nLumen One\nPolaris 1\n", "mine.txt");
    struct Case {
        NewServices how;
        std::vector<std::string> first;
        std::size_t videoCount;
    };
    const std::vector<Case> cases{
        {NewServices::End, {"Orbis Kids", "Lumen One", "Polaris 1", "Lumen Two", "Lumen News"}, 42},
        {NewServices::Drop, {"Orbis Kids", "Lumen One", "Polaris 1"}, 3},
        // Each after the last matched of its provider: Orbis TV's after Orbis Kids, Lumen Media's
        // after Lumen One, Polaris Public's after Polaris 1, the rest at the end.
        {NewServices::ByProvider,
         {"Orbis Kids", "Orbis Family", "Orbis Sport", "Orbis Movies", "Orbis Comedy", "Orbis Retro", "Lumen One",
          "Lumen Two", "Lumen News", "Astrea Info", "Astrea Music TV", "Lumen Classic", "Astrea Teen", "Lumen HD Test",
          "Polaris 1", "Polaris 2"},
         42},
    };
    for (const Case& c : cases) {
        ChannelList list = sampleList();
        const std::string before = list.qnfText();
        const auto report = reorderLikeReference(list, rows, c.how);
        const auto names = namesOf(list, ServiceGroup::Video);
        ASSERT_EQ(names.size(), c.videoCount);
        EXPECT_EQ(std::vector(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(c.first.size())), c.first);
        EXPECT_EQ(report.size(), list.database().serviceCount());
        ASSERT_TRUE(list.undo());  // one step
        EXPECT_EQ(list.qnfText(), before);
    }
    ChannelList list = sampleList();
    reorderLikeReference(list, rows, NewServices::Drop);
    // The favourite entries of the dropped services went with them; Lumen One's stayed.
    const auto lists = favouriteListsOfServices(list.database());
    EXPECT_EQ(lists[rowNamed(list, "Lumen One")], 1);
}

TEST(EditRescanReport, SaysHowEachServiceWasPlacedAndWhatIsMissing) {
    ChannelList list = sampleList();
    const auto rows = readReferenceCsv("kind,name\r\nvideo,lumen two\r\nvideo,Lumen One\r\naudio,Nowhere FM\r\n", "r.csv");
    const auto lines = reorderLikeReference(list, rows, NewServices::Drop);
    const std::string text = matchReportText(lines);
    EXPECT_EQ(text,
              "video      1  loose name        line 2      Lumen Two\n"
              "video      2  name              line 3      Lumen One\n"
              "audio      -  missing           line 4      Nowhere FM\n");
    EXPECT_EQ(matchReportJson(lines),
              "[\n  {\"kind\": \"video\", \"position\": 1, \"name\": \"Lumen Two\", \"how\": \"loose name\", "
              "\"reference_line\": 2},\n"
              "  {\"kind\": \"video\", \"position\": 2, \"name\": \"Lumen One\", \"how\": \"name\", "
              "\"reference_line\": 3},\n"
              "  {\"kind\": \"audio\", \"position\": null, \"name\": \"Nowhere FM\", \"how\": \"missing\", "
              "\"reference_line\": 4}\n]\n");
}

struct CleanupCase {
    const char* what;
    CleanupRules rules;
    std::size_t servicesLeft;
    std::vector<std::string> gone;  // names no longer in the list
};

ChannelList withCopies() {
    ChannelList list = sampleList();
    channeldb::ChannelDatabase db = list.database();
    // A second "Lumen One" on another TS by another provider, and a true duplicate of Polaris 1.
    auto elsewhere = db.services[0];
    elsewhere.tsIndex = 7;
    elsewhere.providerIndex = 6;
    elsewhere.svcWordA = 0x5555;
    elsewhere.channelNumber = 0;
    auto copy = db.services[9];
    copy.channelNumber = 0;
    db.services.insert(db.services.begin() + 42, {elsewhere, copy});
    db.services.resize(channeldb::serviceCapacity);
    db.videoCount = 44;
    return ChannelList::fromDatabase(db, 4);
}

TEST(EditRescanCleanup, EachRuleAndTheirCombination) {
    auto rules = [](auto&& set) {
        CleanupRules r;
        set(r);
        return r;
    };
    const std::vector<CleanupCase> cases{
        {"duplicates keep the first", rules([](CleanupRules& r) { r.duplicates = true; }), 61, {}},
        {"same name elsewhere keeps the first", rules([](CleanupRules& r) { r.sameNameElsewhere = true; }), 61, {}},
        {"by provider, without case", rules([](CleanupRules& r) { r.providers = {"kestrel RADIO"}; }), 58,
         {"Kestrel FM", "Kestrel Jazz", "Kestrel Classic", "Kestrel Screen"}},
        {"by TS row", rules([](CleanupRules& r) { r.tsRows = {11}; }), 58,
         {"Polaris Regional", "Astrea Info", "Tundra Nature", "Polaris Radio 2"}},
        {"by name pattern", rules([](CleanupRules& r) { r.nameGlobs = {"*test*", "nordlys p[12]"}; }), 59,
         {"Lumen HD Test", "Nordlys P1", "Nordlys P2"}},
        {"by kind", rules([](CleanupRules& r) { r.kinds = {1}; }), 44, {"Kestrel FM", "Nordlys P2"}},
        {"all at once, each service counted once",
         rules([](CleanupRules& r) {
             r.duplicates = r.sameNameElsewhere = r.unused = true;
             r.providers = {"Kestrel Radio"};
             r.nameGlobs = {"Kestrel*"};
             r.kinds = {1};
         }),
         41, {"Kestrel Screen"}},
    };
    for (const CleanupCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelList list = withCopies();
        const std::string before = list.qnfText();
        const CleanupPlan plan = planCleanup(list.database(), c.rules);
        const CleanupCounts counts = applyCleanup(list, c.rules);
        EXPECT_EQ(list.database().serviceCount(), c.servicesLeft);
        EXPECT_EQ(counts.services(), 62 - c.servicesLeft);
        EXPECT_EQ(plan.services.size(), counts.services());
        for (const std::string& name : c.gone) {
            EXPECT_THROW(rowNamed(list, name), std::runtime_error) << name;
        }
        EXPECT_FALSE(list.hasErrors());
        ASSERT_TRUE(list.undo());
        EXPECT_EQ(list.qnfText(), before);
    }
}

TEST(EditRescanCleanup, KeepsThePreferredProviderAndTheFavouritesOfWhatStays) {
    ChannelList list = withCopies();
    CleanupRules rules;
    rules.sameNameElsewhere = true;
    rules.preferProvider = "brightwave";
    applyCleanup(list, rules);
    const std::size_t kept = rowNamed(list, "Lumen One");
    EXPECT_EQ(list.database().services[kept].providerIndex, 6u);
    // The first "Lumen One" went, and its entry in video list 0 with it: the other entries stay.
    const auto lists = favouriteListsOfServices(list.database());
    EXPECT_EQ(lists[kept], 0);
    EXPECT_EQ(list.database().favCount[0][0], 4);
    EXPECT_EQ(lists[rowNamed(list, "Lumen Two")], 1);
    EXPECT_FALSE(list.hasErrors());
}

TEST(EditRescanCleanup, UnusedRowsGoAfterTheOtherRulesAndReferencesFollow) {
    ChannelList list = sampleList();
    const channeldb::TsRecord tundraTs = list.database().transportStreams[3];
    CleanupRules rules;
    rules.tsRows = {10, 11};
    rules.providers = {"Kestrel Radio"};
    rules.unused = true;
    const CleanupCounts counts = applyCleanup(list, rules);
    const auto& db = list.database();
    EXPECT_EQ(counts.ts, 2u);
    EXPECT_EQ(counts.networks, 1u);  // "Meridian Link" held only TS 10 and 11
    EXPECT_EQ(counts.providers, 1u);
    EXPECT_EQ(db.tsCount, 10);
    EXPECT_EQ(db.networkCount, 3);
    EXPECT_EQ(db.providerCount, 7);
    // Services keep their provider and TS by content, not by row.
    const auto& tundra = db.services[rowNamed(list, "Tundra TV")];
    EXPECT_EQ(db.providers[tundra.providerIndex].provName, "Tundra Kanal");
    EXPECT_EQ(db.transportStreams[tundra.tsIndex], tundraTs);
    EXPECT_FALSE(list.hasErrors());
}

TEST(EditRescanCleanup, RefusesUnusableRulesAndNamesThoseThatMatchNothing) {
    const ChannelList list = sampleList();
    CleanupRules empty;
    empty.nameGlobs = {""};
    EXPECT_THROW(planCleanup(list.database(), empty), EditError);
    CleanupRules badTs;
    badTs.tsRows = {12};
    EXPECT_THROW(planCleanup(list.database(), badTs), EditError);
    CleanupRules typo;
    typo.providers = {"Kestrel Radoi"};
    typo.nameGlobs = {"Lumen*"};
    const CleanupPlan plan = planCleanup(list.database(), typo);
    EXPECT_THAT(plan.matchedNothing, ElementsAre("provider \"Kestrel Radoi\""));
    EXPECT_EQ(plan.services.size(), 6u);
}

TEST(EditRescanCleanup, GlobsAsTheShellHasThem) {
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"*", "", true},           {"*test*", "Lumen HD TEST", true}, {"l?men*", "Lumen One", true},
        {"lumen", "Lumen One", false}, {"[a-c]*", "Brightwave", true}, {"[!a-c]*", "Brightwave", false},
        {"*[", "a[", true},        {"t\xC3\xA9*", "T\xC3\x89L\xC3\x89", true}, {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
    };
    for (const auto& [glob, text, expected] : cases) {
        EXPECT_EQ(globMatches(glob, text), expected) << glob << " ~ " << text;
    }
}

TEST(EditRescanRenumber, ARangeFromAGivenNumberAndCollisionsRefused) {
    ChannelList list = sampleList();
    // Positions 3..5 (from 0: 2..4) numbered from 100.
    renumberRange(list, ServiceGroup::Video, 2, 4, 100);
    const auto& db = list.database();
    EXPECT_EQ(db.services[rowNamed(list, "Lumen News")].channelNumber, 100);
    EXPECT_EQ(db.services[rowNamed(list, "Orbis Kids")].channelNumber, 102);
    EXPECT_EQ(db.services[rowNamed(list, "Orbis Sport")].channelNumber, 6);
    const std::string before = list.qnfText();
    try {
        renumberRange(list, ServiceGroup::Video, 0, 1, 5);
        ADD_FAILURE() << "a number another service has was given";
    } catch (const EditError& e) {
        EXPECT_STREQ(e.what(), "channel number 6 for \"Lumen Two\" (position 2) is taken by \"Orbis Sport\" "
                               "(position 6) of the video list");
    }
    EXPECT_THROW(renumberRange(list, ServiceGroup::Audio, 10, 18, 1), EditError);
    EXPECT_THROW(renumberRange(list, ServiceGroup::Audio, 0, 1, 65535), EditError);
    EXPECT_EQ(list.qnfText(), before);
}

}  // namespace
}  // namespace bv3::edit
