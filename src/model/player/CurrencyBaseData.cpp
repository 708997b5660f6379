/*
 * Formats, spends and serialises one currency amount.
 */
#include "model/player/CurrencyBaseData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"
#include "model/utils/CurrencyUtils.hpp"

namespace quarry {

std::string CurrencyBaseData::GetString() const {
    return CurrencyUtils::Format(Get());
}

bool CurrencyBaseData::Remove(double value) {
    // The check comes before the subtraction, so a refusal changes nothing: from 100, removing 100
    // leaves 0, while removing 101 returns false and keeps 100.
    if (!HasEnough(value)) {
        return false;
    }
    _value -= value;
    return true;
}

void to_json(nlohmann::json& json, const CurrencyBaseData& data) {
    json = nlohmann::json{{"currency", data.Get()}};
}

void from_json(const nlohmann::json& json, CurrencyBaseData& data) {
    ConfigJson::ReadOptional(json, "currency", data._value);
}

}  // namespace quarry
