#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/config/LevelCompleteCardReward.hpp"
#include "model/config/LevelCompleteIncomeReward.hpp"
#include "model/enums/CardType.hpp"
#include "model/enums/ChestType.hpp"
#include "model/enums/EntityType.hpp"
#include "model/enums/ResourceType.hpp"
#include "model/enums/StationType.hpp"

namespace quarry {

/// The chest for mining one entity.
///
/// Two JSON forms: the configuration form (`from_json`) carries every field under its own name; the saved form
/// (`ToSavedJson`, `FromSavedJson`) uses the saved member names and leaves out `completedLevel` and
/// `chestSource`, so a reward read back from a save has level 0 and source None.
class MiningCompleteChestReward : public engine::Object {
public:
    /// The game level index the reward belongs to.
    std::int32_t completedLevel = 0;
    /// The kind of the mined entity.
    EntityType chestSource = EntityType::None;
    StationType stationType = StationType::Production;
    CardType stationCardType = CardType::Common;
    ResourceType resourceType = ResourceType::Normal;
    ChestType chestType = ChestType::wooden;
    std::int32_t elixirReward = 0;
    std::shared_ptr<LevelCompleteIncomeReward> incomeReward;
    std::shared_ptr<LevelCompleteCardReward> cardReward;
    /// The gold the level-end claim credited for the chest; empty until claimed. Run-time only, never saved.
    std::optional<double> claimedGold;

    [[nodiscard]] nlohmann::json ToSavedJson() const;
    /// Throws `AssetFormatError` naming the member when the text does not have the saved form.
    [[nodiscard]] static MiningCompleteChestReward FromSavedJson(const nlohmann::json& json);
};

/// The configuration form.
void from_json(const nlohmann::json& json, MiningCompleteChestReward& reward);

}  // namespace quarry
