#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"
#include "model/config/SafeSerializedScriptableObject.hpp"

namespace quarry {

/// An upgrade table: rows in ascending `requireLevel`, each multiplying the earning from its level on.
template <typename T>
class CD_UpgradeDataListBase : public SafeSerializedScriptableObject {
public:
    std::vector<T> list;

    /// The product of the multipliers of every row whose `requireLevel` is at most the level; 1 without one.
    [[nodiscard]] double CalculateMultiplier(std::int32_t level) const {
        double multiplier = 1.0;
        for (const T& row : list) {
            if (row.requireLevel <= level) {
                multiplier *= static_cast<double>(row.multiplier);
            }
        }
        return multiplier;
    }

    /// The `requireLevel` of the first row above the level, or nothing.
    [[nodiscard]] std::optional<std::int32_t> GetNextMultiplierLevel(std::int32_t level) const {
        for (const T& row : list) {
            if (row.requireLevel > level) {
                return row.requireLevel;
            }
        }
        return std::nullopt;
    }

    /// The `requireLevel` of the last row reached before the first row above the level; 0 when the first row
    /// is already above it.
    [[nodiscard]] std::int32_t GetPreviousMultiplierLevel(std::int32_t level) const {
        std::int32_t previous = 0;
        for (const T& row : list) {
            if (row.requireLevel > level) {
                break;
            }
            previous = row.requireLevel;
        }
        return previous;
    }

    /// The `requireLevel` of the last row; 0 for an empty table.
    [[nodiscard]] std::int32_t GetMaxLevel() const { return list.empty() ? 0 : list.back().requireLevel; }
};

template <typename T>
void from_json(const nlohmann::json& json, CD_UpgradeDataListBase<T>& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "list", asset.list);
}

}  // namespace quarry
