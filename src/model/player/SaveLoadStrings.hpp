/*
 * Names the save store keys in one place, so that writing and loading a part agree on its key. The
 * values are part of the players' existing saves: after a change the old text is no longer found
 * and the part loads as new.
 */
#pragma once

#include <string_view>

namespace quarry {

/// The save store keys, each equal to its own name.
struct SaveLoadStrings {
    static constexpr std::string_view SOFT_CURRENCY_DATA = "SOFT_CURRENCY_DATA";
    static constexpr std::string_view ELIXIR_CURRENCY_DATA = "ELIXIR_CURRENCY_DATA";
    static constexpr std::string_view DIAMOND_CURRENCY_DATA = "DIAMOND_CURRENCY_DATA";
    static constexpr std::string_view STATIONS_DATA = "STATIONS_DATA";
    static constexpr std::string_view RESOURCES_DATA = "RESOURCES_DATA";
    static constexpr std::string_view AGENTS_DATA = "AGENTS_DATA";
    static constexpr std::string_view GATES_DATA = "GATES_DATA";
    // Singular, as is CARD_DATA, although the model's savers speak of forges and cards.
    static constexpr std::string_view FORGE_DATA = "FORGE_DATA";
    static constexpr std::string_view CARD_DATA = "CARD_DATA";
    static constexpr std::string_view LEVEL_DATA = "LEVEL_DATA";
    static constexpr std::string_view TUTORIAL_DATA = "TUTORIAL_DATA";
    static constexpr std::string_view SPIN_WHEEL_DATA = "SPIN_WHEEL_DATA";
};

}  // namespace quarry
