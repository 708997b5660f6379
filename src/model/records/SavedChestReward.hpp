#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quarry {

class MiningCompleteChestReward;

/// A chest reward inside a saved record: its saved form, or null when there is none.
class SavedChestReward {
public:
    SavedChestReward() = delete;

    [[nodiscard]] static nlohmann::json Write(const std::shared_ptr<MiningCompleteChestReward>& reward);
    /// A missing or null member gives nothing; members missing inside the reward keep their defaults.
    static void Read(const nlohmann::json& object, std::string_view key,
                     std::shared_ptr<MiningCompleteChestReward>& reward);
};

}  // namespace quarry
