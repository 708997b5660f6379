#pragma once

#include <cstdint>

#include "model/enums/CardType.hpp"
#include "model/enums/StationType.hpp"
#include "model/properties/Earning.hpp"

namespace quarry {

/// A station's gold per tick: level x base value in single precision; the multiplier does not enter.
class StationCommonRareEarning final : public Earning {
public:
    StationCommonRareEarning(ConstructionKey key, double baseValue, std::int32_t level, quarry::StationType stationType,
                             quarry::CardType cardType)
        : Earning(key, baseValue, level), _stationType(stationType), _cardType(cardType) {}

    [[nodiscard]] double CalculateValue(std::int32_t level) const override;

    [[nodiscard]] quarry::StationType StationType() const { return _stationType; }
    [[nodiscard]] quarry::CardType CardType() const { return _cardType; }

private:
    quarry::StationType _stationType;
    quarry::CardType _cardType;
};

}  // namespace quarry
