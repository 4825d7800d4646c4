// After a rescan, on a list filled to capacity (4000 services): exporting it as CSV, matching
// it against a 4000-row CSV reference (a third of the rows without numbers and their names in
// another case and spacing, so the loose pass works), and cleaning it with every rule at once.
#include "edit/channel_list.h"
#include "edit/cleanup.h"
#include "edit/match_report.h"
#include "edit/reference_file.h"
#include "edit/reference_match.h"
#include "edit/service_export.h"
#include "full_database.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using bv3::edit::ChannelList;

constexpr std::uint8_t model = 1;

const bv3::channeldb::ChannelDatabase& fullList() {
    static const auto db = bv3::bench::fullDatabase();
    return *db;
}

// The export, its rows in reverse, every third row's number columns emptied and its name
// upper-cased with doubled spaces.
const std::string& referenceCsv() {
    static const std::string text = [] {
        const std::string csv = bv3::edit::servicesCsv(fullList());
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < csv.size();) {
            const std::size_t end = csv.find("\r\n", start);
            lines.push_back(csv.substr(start, end - start));
            start = end + 2;
        }
        std::reverse(lines.begin() + 1, lines.end());
        std::string out = lines[0] + "\r\n";
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::string line = lines[i];
            if (i % 3 == 0) {
                std::size_t cut = 0;
                for (int comma = 0; comma < 6; ++comma) {
                    cut = line.find(',', cut) + 1;
                }
                line = line.substr(0, cut - 1);  // up to the favourites: no numbers
                std::transform(line.begin(), line.end(), line.begin(), [](char c) {
                    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                });
                const auto space = line.find(' ');
                line.insert(space, " ");
            }
            out += line + "\r\n";
        }
        return out;
    }();
    return text;
}

void BM_ExportCsv(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bv3::edit::servicesCsv(fullList()));
    }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_ExportJson(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(bv3::edit::servicesJson(fullList()));
    }
}
BENCHMARK(BM_ExportJson)->Unit(benchmark::kMillisecond);

// Reading the reference and matching it: what the review table costs on every change.
void BM_MatchCsvReference(benchmark::State& state) {
    std::size_t loose = 0;
    for (auto _ : state) {
        const auto rows = bv3::edit::readReferenceCsv(referenceCsv(), "master.csv");
        const auto match = bv3::edit::matchReference(fullList(), rows);
        loose = static_cast<std::size_t>(std::count(match.how.begin(), match.how.end(), bv3::edit::MatchHow::LooseName));
        benchmark::DoNotOptimize(match);
    }
    state.counters["loose"] = static_cast<double>(loose);
}
BENCHMARK(BM_MatchCsvReference)->Unit(benchmark::kMillisecond);

// Matching, ordering the list as one step and making the review lines.
void BM_ReorderLikeCsv(benchmark::State& state) {
    const auto rows = bv3::edit::readReferenceCsv(referenceCsv(), "master.csv");
    ChannelList list = ChannelList::fromDatabase(fullList(), model);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bv3::edit::reorderLikeReference(list, rows, bv3::edit::NewServices::ByProvider));
        state.PauseTiming();
        list.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReorderLikeCsv)->Unit(benchmark::kMillisecond);

bv3::edit::CleanupRules allRules() {
    bv3::edit::CleanupRules rules;
    rules.duplicates = rules.sameNameElsewhere = rules.unused = true;
    rules.preferProvider = "Provider 3";
    rules.providers = {"Provider 7", "Provider 8"};
    rules.tsRows = {5, 6};
    rules.nameGlobs = {"*9", "service number 1?"};
    rules.kinds = {1};
    return rules;
}

void BM_CleanPreview(benchmark::State& state) {
    const auto rules = allRules();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bv3::edit::planCleanup(fullList(), rules));
    }
}
BENCHMARK(BM_CleanPreview)->Unit(benchmark::kMillisecond);

void BM_CleanAllRules(benchmark::State& state) {
    const auto rules = allRules();
    ChannelList list = ChannelList::fromDatabase(fullList(), model);
    std::size_t removed = 0;
    for (auto _ : state) {
        removed = bv3::edit::applyCleanup(list, rules).total();
        state.PauseTiming();
        list.undo();
        state.ResumeTiming();
    }
    state.counters["removed"] = static_cast<double>(removed);
}
BENCHMARK(BM_CleanAllRules)->Unit(benchmark::kMillisecond);

}  // namespace
