#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A record that can carry a manager card (stations, the forge).
class ICardAssignablePlayerData : public virtual engine::Object {
public:
    /// Empty until a card is assigned.
    [[nodiscard]] virtual const std::string& CardConfigId() const = 0;
    virtual void SetCardConfigId(std::string cardConfigId) = 0;
};

/// "CardConfigId": the card's id, or null while the record has none.
void WriteCardConfigId(nlohmann::json& json, const ICardAssignablePlayerData& data);
void ReadCardConfigId(const nlohmann::json& json, ICardAssignablePlayerData& data);

}  // namespace quarry
