/*
 * Pins the spelled name of each listed enum member to its number for six enums. One template
 * helper walks a table of number and name pairs, calls the enum's name function on each number and
 * finally tries one number outside the enum, which must give an empty name. Because the tables
 * hold plain numbers, renumbering a member fails here just as renaming it does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/enums/CardTypeName.hpp"
#include "model/enums/ChestTypeName.hpp"
#include "model/enums/CurrencyChangeOperationName.hpp"
#include "model/enums/CurrencyTypeName.hpp"
#include "model/enums/EntityTypeName.hpp"
#include "model/enums/StationTypeName.hpp"

namespace quarry {
namespace {

using NameRows = std::vector<std::pair<std::int32_t, std::string_view>>;

/// Every member by its number, then one number that is no member and so has no name.
template <typename TEnum>
void ExpectNames(std::string_view (*name)(TEnum), const NameRows& members, std::int32_t noMember) {
    for (const auto& [number, expected] : members) {
        SCOPED_TRACE(expected);
        // The number is cast to the enum instead of using the enumerator, so the test does not
        // follow along if the enumerator's value changes.
        EXPECT_EQ(name(static_cast<TEnum>(number)), expected);
    }
    EXPECT_EQ(name(static_cast<TEnum>(noMember)), "");
}

// The number outside the enum is chosen to suit its values. Where members run on from 0 it is
// mostly the next one, such as 7 after Forge at 6. StationType starts at 5, so 0 serves there,
// CardType uses -1, and ChestType uses 2, which lies in the gap between wooden at 1 and iron at 5.
TEST(EnumNamesTest, EveryMemberHasItsSpelledNameAndANonMemberNone) {
    ExpectNames<EntityType>(
        EntityTypeName,
        {{0, "None"}, {1, "Station"}, {2, "Resource"}, {3, "Agent"}, {4, "Environment"}, {5, "Gate"}, {6, "Forge"}}, 7);
    ExpectNames<StationType>(StationTypeName, {{5, "Production"}, {10, "Science"}, {15, "Food"}, {20, "Art"}}, 0);
    ExpectNames<CardType>(CardTypeName, {{0, "Common"}, {1, "Rare"}, {2, "Epic"}, {3, "Legendary"}, {4, "Prof"}}, -1);
    ExpectNames<ChestType>(ChestTypeName,
                           {{1, "wooden"}, {5, "iron"}, {10, "silver"}, {20, "golden"}, {30, "mythical"}}, 2);
    ExpectNames<CurrencyType>(CurrencyTypeName,
                              {{0, "SoftCurrency"}, {1, "Elixir"}, {2, "Diamond"}, {3, "Chest"}, {4, "Ads"}}, 5);
    ExpectNames<CurrencyChangeOperation>(CurrencyChangeOperationName,
                                         {{0, "Idle"},
                                          {1, "AgentPurchase"},
                                          {2, "GateMined"},
                                          {3, "ResourceMined"},
                                          {4, "SpinReward"},
                                          {5, "StationUnlocked"},
                                          {6, "StationUpgrade"},
                                          {7, "StationIdle"},
                                          {8, "System"},
                                          {9, "ChestOpening"},
                                          {10, "ForgeSpawn"}},
                                         11);
}

}  // namespace
}  // namespace quarry
