/*
 * Saves and loads an optional chest reward, with null standing for none. Reading lays the saved
 * members over a new reward's values before parsing.
 */
#include "model/records/SavedChestReward.hpp"

#include <nlohmann/json.hpp>

#include "model/config/AssetFormatError.hpp"
#include "model/config/MiningCompleteChestReward.hpp"

namespace quarry {

nlohmann::json SavedChestReward::Write(const std::shared_ptr<MiningCompleteChestReward>& reward) {
    return reward ? reward->ToSavedJson() : nlohmann::json(nullptr);
}

void SavedChestReward::Read(const nlohmann::json& object, std::string_view key,
                            std::shared_ptr<MiningCompleteChestReward>& reward) {
    // Cleared first, so a missing key or a failed read leaves no old reward behind.
    reward = nullptr;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return;
    }
    if (!found->is_object()) {
        throw AssetFormatError(std::string(key), "expected an object, found " + found->dump());
    }
    // The saved reader wants every member: members the text lacks (or holds as null) take a new reward's values.
    nlohmann::json complete = MiningCompleteChestReward().ToSavedJson();
    // A saved null does not overwrite: with defaults {a: 1, b: 2}, saved {a: 5, b: null} gives {a:
    // 5, b: 2}.
    for (const auto& [name, value] : found->items()) {
        if (!value.is_null()) {
            complete[name] = value;
        }
    }
    try {
        reward = std::make_shared<MiningCompleteChestReward>(MiningCompleteChestReward::FromSavedJson(complete));
    } catch (const AssetFormatError& error) {
        // Passes the key on to the error, since the inner reader never receives it.
        throw error.Within(key);
    }
}

}  // namespace quarry
