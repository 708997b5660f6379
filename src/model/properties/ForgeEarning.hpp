#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "model/properties/Earning.hpp"

namespace quarry {

/// The forge's gold per tick: 3 x level x multiplier in double precision; the base value does not enter.
class ForgeEarning final : public Earning {
public:
    ForgeEarning(ConstructionKey key, double baseValue, std::int32_t level) : Earning(key, baseValue, level) {}

    [[nodiscard]] double CalculateValue(std::int32_t level) const override;

    /// The game level the forge stands in, from 1.
    [[nodiscard]] std::int32_t GameLevel() const { return gameLevel; }
    /// Sets the game level, then recomputes.
    void SetGameLevel(std::int32_t level);

private:
    /// Game level to earning factor, as balanced for the game levels. The game pays 3 x level whatever the game
    /// level, so no formula reads it yet.
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 20> _gameLevelEarningMultiplier{{
        {1, 1},  {2, 2},  {3, 3},  {4, 4},  {5, 4},  {6, 5},  {7, 5},  {8, 5},  {9, 5},  {10, 7},
        {11, 7}, {12, 7}, {13, 7}, {14, 7}, {15, 7}, {16, 7}, {17, 7}, {18, 9}, {19, 9}, {20, 9},
    }};

    std::int32_t gameLevel = 0;
};

}  // namespace quarry
