/*
 * Joins an assignee entity's configuration with a set of earnable values and adds the station's
 * kind and rarity, by which the tutorial rules pick out a station.
 */
#pragma once

#include "model/config/AssigneeEntityConfigVO.hpp"
#include "model/config/EarnableEntityConfigValues.hpp"
#include "model/enums/CardType.hpp"
#include "model/enums/StationType.hpp"

namespace quarry {

class StationConfigVO : public AssigneeEntityConfigVO, public EarnableEntityConfigValues {
public:
    // Inside the class the plain name means this method, so the enumeration is written with its
    // namespace.
    [[nodiscard]] quarry::StationType StationType() const { return stationType; }
    void SetStationType(quarry::StationType value) { stationType = value; }
    /// The rarity group of the station.
    [[nodiscard]] quarry::CardType CardType() const { return cardType; }
    void SetCardType(quarry::CardType value) { cardType = value; }

private:
    // Gives the loader access to the private fields.
    friend void from_json(const nlohmann::json& json, StationConfigVO& config);

    quarry::StationType stationType = quarry::StationType::Production;
    quarry::CardType cardType = quarry::CardType::Common;
};

void from_json(const nlohmann::json& json, StationConfigVO& config);

}  // namespace quarry
