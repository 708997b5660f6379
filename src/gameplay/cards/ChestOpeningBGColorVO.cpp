/*
 * Reads the colour set of one card type from JSON, replacing bad colours with white instead of
 * failing.
 */
#include "gameplay/cards/ChestOpeningBGColorVO.hpp"

#include <string_view>

#include <nlohmann/json.hpp>

namespace quarry {
namespace {

engine::Color ReadColor(const nlohmann::json& json, std::string_view key) {
    const auto found = json.find(key);
    // Exactly four channels are needed: [1, 0.5, 0] has three and gives white.
    if (found == json.end() || !found->is_array() || found->size() != 4) {
        return engine::Color::White();
    }
    // Checked up front because `get<float>` throws on a string or null.
    for (const nlohmann::json& channel : *found) {
        if (!channel.is_number()) {
            return engine::Color::White();
        }
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), (*found)[3].get<float>()};
}

}  // namespace

void from_json(const nlohmann::json& json, ChestOpeningBGColorVO& colors) {
    // Without an integer here the type keeps its earlier value, whereas the colours below are
    // always overwritten.
    if (const auto type = json.find("cardType"); type != json.end() && type->is_number_integer()) {
        colors.cardType = static_cast<CardType>(type->get<int>());
    }
    colors.light = ReadColor(json, "light");
    colors.stroke = ReadColor(json, "stroke");
    colors.background = ReadColor(json, "background");
}

}  // namespace quarry
