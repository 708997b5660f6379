/*
 * Keeps event parameters as a small list of unique keys, searched from the front, so that
 * insertion order survives.
 */
#include "engine/analytics/AnalyticsParameters.hpp"

#include <algorithm>

namespace engine {

AnalyticsParameters& AnalyticsParameters::Set(std::string_view key, AnalyticsValue value) {
    if (const auto found = FindEntry(key); found != entries.end()) {
        // The entry keeps its place: setting a, b and then a again leaves the order a, b. A key
        // removed and set again goes to the end.
        found->second = std::move(value);
        return *this;
    }
    entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

AnalyticsParameters& AnalyticsParameters::Remove(std::string_view key) {
    if (const auto found = FindEntry(key); found != entries.end()) {
        entries.erase(found);
    }
    return *this;
}

// The pointer leads into the list, so a later `Set` or `Remove` may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    const auto found = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.first == key; });
    return found == entries.end() ? nullptr : &found->second;
}

std::vector<AnalyticsParameters::Entry>::iterator AnalyticsParameters::FindEntry(std::string_view key) {
    return std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.first == key; });
}

}  // namespace engine
