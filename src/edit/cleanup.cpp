#include "edit/cleanup.h"

#include "edit/duplicates.h"
#include "edit/edit_error.h"
#include "edit/receiver_text.h"
#include "edit/service_identity.h"
#include "edit/service_operations.h"
#include "edit/transaction.h"

#include <algorithm>
#include <map>
#include <set>

namespace bv3::edit {

namespace {

using channeldb::ChannelDatabase;

std::u32string lowerCodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        char32_t cp = length == 1 ? b : b & (0x7F >> length);
        std::size_t k = 1;
        for (; k < length && i + k < utf8.size() && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (k < length) {  // a broken sequence: its first byte stands for itself
            cp = b;
            k = 1;
        }
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
            cp += 0x20;
        }
        out += cp;
        i += k;
    }
    return out;
}

// A bracket expression at glob[g] ('[' already seen at g - 1): whether c is in it, and where
// the expression ends. An unclosed bracket is a literal '['.
std::optional<std::pair<bool, std::size_t>> bracket(const std::u32string& glob, std::size_t g, char32_t c) {
    bool negate = g < glob.size() && (glob[g] == '!' || glob[g] == '^');
    std::size_t i = negate ? g + 1 : g;
    bool in = false;
    bool first = true;
    while (i < glob.size() && (glob[i] != ']' || first)) {
        first = false;
        if (i + 2 < glob.size() && glob[i + 1] == '-' && glob[i + 2] != ']') {
            in = in || (c >= glob[i] && c <= glob[i + 2]);
            i += 3;
        } else {
            in = in || c == glob[i];
            ++i;
        }
    }
    if (i >= glob.size()) {
        return std::nullopt;
    }
    return std::pair{in != negate, i + 1};
}

bool sameText(std::string_view a, std::string_view b) {
    return lowerCodePoints(a) == lowerCodePoints(b);
}

std::uint8_t groupOfService(const channeldb::ServiceRecord& s) {
    return s.serviceKind == 0 ? 0 : 1;
}

std::string providerName(const ChannelDatabase& db, const channeldb::ServiceRecord& s) {
    return s.providerIndex < db.providerCount ? utf8FromReceiverText(db.providers[s.providerIndex].provName)
                                              : std::string();
}

// Same kind and name on another TS: the first of each name stays (or the first whose provider
// is the preferred one), the others on other TS go. Rows already going are no candidates.
void sameNameElsewhere(const ChannelDatabase& db, const CleanupRules& rules, std::vector<bool>& going,
                       std::size_t& count) {
    std::map<std::pair<std::uint8_t, std::string>, std::vector<std::size_t>> byName;
    for (std::size_t row = 0; row < db.serviceCount(); ++row) {
        if (!going[row]) {
            byName[{groupOfService(db.services[row]), db.services[row].svcName}].push_back(row);
        }
    }
    for (const auto& [key, rows] : byName) {
        if (rows.size() < 2) {
            continue;
        }
        std::size_t keep = rows.front();
        if (rules.preferProvider) {
            const auto preferred = std::find_if(rows.begin(), rows.end(), [&](std::size_t row) {
                return sameText(providerName(db, db.services[row]), *rules.preferProvider);
            });
            keep = preferred != rows.end() ? *preferred : keep;
        }
        for (const std::size_t row : rows) {
            if (row != keep && db.services[row].tsIndex != db.services[keep].tsIndex) {
                going[row] = true;
                ++count;
            }
        }
    }
}

// Providers and TS rows no service names, then networks no TS names, in one transaction: from
// the last row down, so the rows still to go keep their numbers.
void removeUnusedRows(ChannelList& list, CleanupCounts& counts) {
    Transaction tx(list, "Remove unused rows");
    const ChannelDatabase& db = tx.db();
    std::vector<bool> providerUsed(db.providerCount, false);
    std::vector<bool> tsUsed(db.tsCount, false);
    for (std::size_t row = 0; row < db.serviceCount(); ++row) {
        const auto& s = db.services[row];
        if (s.providerIndex < providerUsed.size()) providerUsed[s.providerIndex] = true;
        if (s.tsIndex < tsUsed.size()) tsUsed[s.tsIndex] = true;
    }
    for (std::size_t row = providerUsed.size(); row-- > 0;) {
        if (!providerUsed[row]) {
            tx.apply(action::EraseProvider{static_cast<std::uint16_t>(row), db.providers[row]});
            ++counts.providers;
        }
    }
    for (std::size_t row = tsUsed.size(); row-- > 0;) {
        if (!tsUsed[row]) {
            tx.apply(action::EraseTs{static_cast<std::uint16_t>(row), db.transportStreams[row]});
            ++counts.ts;
        }
    }
    std::vector<bool> networkUsed(db.networkCount, false);
    for (std::size_t row = 0; row < db.tsCount; ++row) {
        const auto network = db.transportStreams[row].networkIndex;
        if (network < networkUsed.size()) networkUsed[network] = true;
    }
    for (std::size_t row = networkUsed.size(); row-- > 0;) {
        if (!networkUsed[row]) {
            tx.apply(action::EraseNetwork{static_cast<std::uint16_t>(row), db.networks[row]});
            ++counts.networks;
        }
    }
    tx.commit();
}

}  // namespace

bool globMatches(std::string_view globText, std::string_view textUtf8) {
    const std::u32string glob = lowerCodePoints(globText);
    const std::u32string text = lowerCodePoints(textUtf8);
    std::size_t g = 0, t = 0;
    std::optional<std::size_t> starG, starT;
    while (t < text.size()) {
        if (g < glob.size() && glob[g] == '*') {
            starG = ++g;
            starT = t;
            continue;
        }
        if (g < glob.size()) {
            if (glob[g] == '[') {
                if (const auto b = bracket(glob, g + 1, text[t])) {
                    if (b->first) {
                        g = b->second;
                        ++t;
                        continue;
                    }
                } else if (text[t] == '[') {
                    ++g;
                    ++t;
                    continue;
                }
            } else if (glob[g] == '?' || glob[g] == text[t]) {
                ++g;
                ++t;
                continue;
            }
        }
        if (!starG) {
            return false;
        }
        g = *starG;
        t = ++*starT;
    }
    while (g < glob.size() && glob[g] == '*') {
        ++g;
    }
    return g == glob.size();
}

CleanupPlan planCleanup(const ChannelDatabase& db, const CleanupRules& rules) {
    for (const std::string& glob : rules.nameGlobs) {
        if (glob.empty()) {
            throw EditError("an empty name pattern matches no name; give a pattern such as \"*test*\"");
        }
    }
    for (const std::size_t ts : rules.tsRows) {
        if (ts >= db.tsCount) {
            throw EditError("TS row " + std::to_string(ts) + " does not exist: the list has " +
                            std::to_string(db.tsCount) + " TS rows");
        }
    }
    for (const std::uint8_t kind : rules.kinds) {
        if (kind > 1) {
            throw EditError("kind " + std::to_string(kind) + " is neither video (0) nor audio (1)");
        }
    }
    const std::size_t count = db.serviceCount();
    std::vector<bool> going(count, false);
    CleanupPlan plan;
    if (rules.duplicates) {
        for (const DuplicateGroup& group : findDuplicates(db)) {
            for (std::size_t i = 1; i < group.rows.size(); ++i) {
                going[group.rows[i]] = true;
                ++plan.counts.duplicates;
            }
        }
    }
    if (rules.sameNameElsewhere) {
        sameNameElsewhere(db, rules, going, plan.counts.sameNameElsewhere);
    }
    // The selecting rules: each service goes for the first rule that names it.
    auto select = [&](auto&& matches, std::size_t& counter) {
        bool any = false;
        for (std::size_t row = 0; row < count; ++row) {
            if (matches(db.services[row])) {
                any = true;
                if (!going[row]) {
                    going[row] = true;
                    ++counter;
                }
            }
        }
        return any;
    };
    for (const std::string& provider : rules.providers) {
        if (!select([&](const auto& s) { return sameText(providerName(db, s), provider); }, plan.counts.byProvider)) {
            plan.matchedNothing.push_back("provider \"" + provider + "\"");
        }
    }
    for (const std::size_t ts : rules.tsRows) {
        if (!select([&](const auto& s) { return s.tsIndex == ts; }, plan.counts.byTs)) {
            plan.matchedNothing.push_back("TS row " + std::to_string(ts));
        }
    }
    for (const std::string& glob : rules.nameGlobs) {
        if (!select([&](const auto& s) { return globMatches(glob, utf8FromReceiverText(s.svcName)); },
                    plan.counts.byName)) {
            plan.matchedNothing.push_back("name \"" + glob + "\"");
        }
    }
    for (const std::uint8_t kind : rules.kinds) {
        select([&](const auto& s) { return groupOfService(s) == kind; }, plan.counts.byKind);
    }
    for (std::size_t row = 0; row < count; ++row) {
        if (going[row]) {
            plan.services.push_back(row);
        }
    }
    return plan;
}

CleanupCounts applyCleanup(ChannelList& list, const CleanupRules& rules) {
    CleanupPlan plan = planCleanup(list.database(), rules);
    EditGroup step(list, "Clean up");
    if (!plan.services.empty()) {
        deleteServices(list, plan.services);
    }
    if (!rules.unused) {
        return plan.counts;
    }
    removeUnusedRows(list, plan.counts);
    return plan.counts;
}

}  // namespace bv3::edit
