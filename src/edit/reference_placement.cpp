#include "edit/reference_placement.h"

#include "edit/operation_support.h"
#include "edit/service_operations.h"
#include "edit/transaction.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace bv3::edit {

std::vector<std::uint16_t> referencePlacement(const channeldb::ChannelDatabase& db, std::uint8_t group,
                                              const std::vector<std::optional<std::size_t>>& referenceOf,
                                              NewServices newServices) {
    const auto rows = support::rowsOfGroup(db, group);
    std::vector<std::uint16_t> matched;
    std::vector<std::uint16_t> unmatched;
    for (std::size_t p = 0; p < rows.size(); ++p) {
        (referenceOf[rows[p]] ? matched : unmatched).push_back(static_cast<std::uint16_t>(p));
    }
    std::stable_sort(matched.begin(), matched.end(),
                     [&](std::uint16_t a, std::uint16_t b) { return *referenceOf[rows[a]] < *referenceOf[rows[b]]; });
    if (newServices != NewServices::ByProvider) {
        matched.insert(matched.end(), unmatched.begin(), unmatched.end());
        return matched;
    }
    // after[i]: the new services that follow matched[i]; the last slot holds those whose
    // provider no matched service has.
    std::vector<std::vector<std::uint16_t>> after(matched.size() + 1);
    std::unordered_map<std::uint32_t, std::size_t> lastOfProvider;
    for (std::size_t i = 0; i < matched.size(); ++i) {
        lastOfProvider[db.services[rows[matched[i]]].providerIndex] = i;
    }
    for (const std::uint16_t p : unmatched) {
        const auto found = lastOfProvider.find(db.services[rows[p]].providerIndex);
        after[found != lastOfProvider.end() ? found->second : matched.size()].push_back(p);
    }
    std::vector<std::uint16_t> order;
    order.reserve(rows.size());
    for (std::size_t i = 0; i <= matched.size(); ++i) {
        if (i < matched.size()) {
            order.push_back(matched[i]);
        }
        order.insert(order.end(), after[i].begin(), after[i].end());
    }
    return order;
}

std::size_t applyReferencePlacement(ChannelList& list, const std::vector<std::optional<std::size_t>>& referenceOf,
                                    NewServices newServices, const std::string& description) {
    const channeldb::ChannelDatabase& db = list.database();
    std::vector<ServiceId> dropped;
    for (std::size_t row = 0; row < db.serviceCount(); ++row) {
        if (!referenceOf[row] && newServices == NewServices::Drop) {
            dropped.push_back(list.serviceId(row));
        }
    }
    EditGroup step(list, description);
    {
        Transaction tx(list, description);
        for (std::uint8_t group = 0; group < 2; ++group) {
            auto order = referencePlacement(db, group, referenceOf, newServices);
            if (!std::is_sorted(order.begin(), order.end())) {
                tx.apply(action::PermuteServices{group, 0, std::move(order)});
            }
        }
        tx.commit();
    }
    if (!dropped.empty()) {
        std::vector<std::size_t> rows;
        for (const ServiceId id : dropped) {
            rows.push_back(*list.rowOf(id));
        }
        deleteServices(list, rows);
    }
    return dropped.size();
}

}  // namespace bv3::edit
