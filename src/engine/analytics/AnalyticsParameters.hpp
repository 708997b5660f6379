#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/analytics/AnalyticsValue.hpp"

namespace engine {

/// The parameters of one event, in the order they were first set: the order is part of the event.
/// `AnalyticsParameters().Set("level_id", 3).Set("source", std::string("wheel"))`
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    /// Appends the key, or replaces its value where it already stands.
    AnalyticsParameters& Set(std::string_view key, AnalyticsValue value);
    /// Removes the key; nothing happens when it is not there.
    AnalyticsParameters& Remove(std::string_view key);

    /// The key's value, or null.
    [[nodiscard]] const AnalyticsValue* Find(std::string_view key) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }
    [[nodiscard]] std::size_t Size() const { return entries.size(); }
    [[nodiscard]] bool IsEmpty() const { return entries.empty(); }

    friend bool operator==(const AnalyticsParameters&, const AnalyticsParameters&) = default;

private:
    [[nodiscard]] std::vector<Entry>::iterator FindEntry(std::string_view key);

    std::vector<Entry> entries;
};

}  // namespace engine
