#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/analytics/AnalyticsEnumValue.hpp"
#include "engine/analytics/AnalyticsParameters.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"

namespace quarry {

class StationRuntimeVO;

/// The pieces several events share.
class AnalyticsEventParameters {
public:
    /// "level_id" (the game level index + 1) and "event_id" (-1): the keys every event but the tutorial's starts with.
    [[nodiscard]] static engine::AnalyticsParameters ForLevel(std::int32_t gameLevelIndex);
    /// The same two keys after those already set.
    static void AddLevelKeys(engine::AnalyticsParameters& parameters, std::int32_t gameLevelIndex);
    /// The station's trade and rarity: "Production Common".
    [[nodiscard]] static std::string StationTypeText(const StationRuntimeVO& station);
    /// ASCII letters in lower case ("SoftCurrency" -> "softcurrency").
    [[nodiscard]] static std::string LowerCase(std::string_view text);
    /// The cause as an enumeration value.
    [[nodiscard]] static engine::AnalyticsEnumValue EnumValue(CurrencyChangeOperation cause);
};

}  // namespace quarry
