/*
 * Handles two JSON forms of the same reward: the asset form, read by from_json with camel-case
 * keys, and the saved form, written by ToSavedJson and read by FromSavedJson with its own shorter
 * keys. The two are not interchangeable, so a renamed saved key must change in both saved-form
 * methods.
 */
#include "model/config/MiningCompleteChestReward.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

namespace {

template <typename T>
nlohmann::json OrNull(const std::shared_ptr<T>& part) {
    // Both branches are json so that the conditional has one type, and the pointer is dereferenced
    // only when set.
    return part ? nlohmann::json(*part) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json MiningCompleteChestReward::ToSavedJson() const {
    return nlohmann::json{{"station_type", stationType},   {"station_card_type", stationCardType},
                          {"resource_type", resourceType}, {"chest_type", chestType},
                          {"elixir", elixirReward},        {"income", OrNull(incomeReward)},
                          {"card", OrNull(cardReward)}};
}

MiningCompleteChestReward MiningCompleteChestReward::FromSavedJson(const nlohmann::json& json) {
    // The saved form carries neither completedLevel nor chestSource, so both keep their initial
    // values here.
    MiningCompleteChestReward reward;
    ConfigJson::Read(json, "station_type", reward.stationType);
    ConfigJson::Read(json, "station_card_type", reward.stationCardType);
    ConfigJson::Read(json, "resource_type", reward.resourceType);
    ConfigJson::Read(json, "chest_type", reward.chestType);
    ConfigJson::Read(json, "elixir", reward.elixirReward);
    // ToSavedJson writes null for a part that is not there; ReadOptional takes that null and
    // leaves the pointer empty, which completes the round trip.
    ConfigJson::ReadOptional(json, "income", reward.incomeReward);
    ConfigJson::ReadOptional(json, "card", reward.cardReward);
    return reward;
}

void from_json(const nlohmann::json& json, MiningCompleteChestReward& reward) {
    ConfigJson::Read(json, "completedLevel", reward.completedLevel);
    ConfigJson::Read(json, "chestSource", reward.chestSource);
    ConfigJson::Read(json, "stationType", reward.stationType);
    ConfigJson::Read(json, "stationCardType", reward.stationCardType);
    ConfigJson::Read(json, "resourceType", reward.resourceType);
    ConfigJson::Read(json, "chestType", reward.chestType);
    ConfigJson::Read(json, "elixirReward", reward.elixirReward);
    ConfigJson::ReadOptional(json, "incomeReward", reward.incomeReward);
    ConfigJson::ReadOptional(json, "cardReward", reward.cardReward);
}

}  // namespace quarry
