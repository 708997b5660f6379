/*
 * Builds the parameter pieces that several events share: the level keys, a station's text,
 * lower-case text and an enumeration value. ForLevel fills a fresh set through AddLevelKeys, so
 * both routes give the same keys in the same order.
 */
#include "analytics/AnalyticsEventParameters.hpp"

#include <algorithm>

#include "model/enums/CardTypeName.hpp"
#include "model/enums/CurrencyChangeOperationName.hpp"
#include "model/enums/StationTypeName.hpp"
#include "model/runtime/StationRuntimeVO.hpp"

namespace quarry {

namespace {

constexpr std::int32_t kNoEventId = -1;

}  // namespace

engine::AnalyticsParameters AnalyticsEventParameters::ForLevel(std::int32_t gameLevelIndex) {
    engine::AnalyticsParameters parameters;
    AddLevelKeys(parameters, gameLevelIndex);
    return parameters;
}

void AnalyticsEventParameters::AddLevelKeys(engine::AnalyticsParameters& parameters, std::int32_t gameLevelIndex) {
    // The level is reported one above the index: index 0 gives "level_id" 1.
    parameters.Set("level_id", gameLevelIndex + 1).Set("event_id", kNoEventId);
}

std::string AnalyticsEventParameters::StationTypeText(const StationRuntimeVO& station) {
    return std::string(StationTypeName(station.StationType())) + " " + std::string(CardTypeName(station.CardType()));
}

std::string AnalyticsEventParameters::LowerCase(std::string_view text) {
    std::string lower(text);
    // Plain range checks keep the result independent of the locale and leave other bytes
    // unchanged: 'S' is 83, and 83 - 65 + 97 = 115, 's'.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

engine::AnalyticsEnumValue AnalyticsEventParameters::EnumValue(CurrencyChangeOperation cause) {
    return {"CurrencyChangeOperation", std::string(CurrencyChangeOperationName(cause)),
            static_cast<std::int32_t>(cause)};
}

}  // namespace quarry
