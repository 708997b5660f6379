/*
 * Converts the spin record between seconds and readable date-time text. Both times are written,
 * but only the last spin is read, since the next one follows from it.
 */
#include "model/player/PlayerSpinWheelDataController.hpp"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/time/LocalDateTime.hpp"
#include "model/config/AssetFormatError.hpp"
#include "model/config/ConfigJson.hpp"

namespace quarry {

namespace {

std::string DateTimeText(std::int64_t secondsSinceYearOne) {
    return engine::LocalDateTime::FromSecondsSinceYearOne(secondsSinceYearOne).ToText();
}

}  // namespace

void to_json(nlohmann::json& json, const PlayerSpinWheelDataController& controller) {
    // A last spin at 08:00 is written with a next spin at 20:00 the same day.
    json = nlohmann::json{{"lastSpinDateTime", DateTimeText(controller.lastSpinDateTime)},
                          {"NextSpinDateTime", DateTimeText(controller.NextSpinDateTime())}};
}

void from_json(const nlohmann::json& json, PlayerSpinWheelDataController& controller) {
    std::string text;
    ConfigJson::ReadOptional(json, "lastSpinDateTime", text);
    // No saved time leaves the record as it was, which for a new one is 0 and so a free spin.
    if (text.empty()) {
        return;
    }
    const std::optional<engine::LocalDateTime> lastSpin = engine::LocalDateTime::Parse(text);
    if (!lastSpin) {
        // SaveLoadUtils::Parse catches this, reports the text as corrupt and gives a new record.
        throw AssetFormatError("lastSpinDateTime", "expected a date-time, found \"" + text + "\"");
    }
    controller.lastSpinDateTime = lastSpin->ToSecondsSinceYearOne();
}

}  // namespace quarry
