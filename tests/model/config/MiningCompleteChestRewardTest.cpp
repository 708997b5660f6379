/*
 * Checks the two JSON forms of a chest reward against each other. The configuration form is read
 * through ConfigJson::ReadValue; the saved form is written by ToSavedJson and read by
 * FromSavedJson, with other member names and without level and source. The cases start from one
 * shared configuration document and follow it through reading, saving and reading back, including
 * absent parts and a wrongly typed member.
 */
#include "model/config/MiningCompleteChestReward.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/config/AssetFormatError.hpp"
#include "model/config/ConfigJson.hpp"

namespace quarry {
namespace {

// Shared by the cases below and const, so a case that needs a variation edits its own copy.
const nlohmann::json kConfigurationForm = nlohmann::json::parse(R"({
    "completedLevel": 2, "chestSource": 1, "stationType": 10, "stationCardType": 1, "resourceType": 0,
    "chestType": 20, "elixirReward": 40, "incomeReward": {"incomeSeconds": 90.5},
    "cardReward": {"rewards": [{"entityType": 6, "stationType": 5, "cardType": 0, "amount": 3}]}})");

// ReadValue fills an object that already exists, so a default reward is made first and then
// overwritten from the JSON.
MiningCompleteChestReward FromConfiguration(const nlohmann::json& json) {
    MiningCompleteChestReward reward;
    ConfigJson::ReadValue(json, reward);
    return reward;
}

TEST(MiningCompleteChestRewardTest, ConfigurationFormCarriesLevelAndSource) {
    const MiningCompleteChestReward reward = FromConfiguration(kConfigurationForm);

    EXPECT_EQ(reward.completedLevel, 2);
    EXPECT_EQ(reward.chestSource, EntityType::Station);
    EXPECT_EQ(reward.stationType, StationType::Science);
    EXPECT_EQ(reward.stationCardType, CardType::Rare);
    EXPECT_EQ(reward.chestType, ChestType::golden);
    EXPECT_EQ(reward.elixirReward, 40);
    ASSERT_NE(reward.incomeReward, nullptr);
    EXPECT_EQ(reward.incomeReward->incomeSeconds, 90.5);
    ASSERT_NE(reward.cardReward, nullptr);
    ASSERT_EQ(reward.cardReward->rewards.size(), 1u);
    EXPECT_EQ(reward.cardReward->rewards[0].entityType, EntityType::Forge);
    EXPECT_EQ(reward.cardReward->rewards[0].amount, 3);
}

TEST(MiningCompleteChestRewardTest, SavedFormUsesSavedNamesWithoutLevelAndSource) {
    const MiningCompleteChestReward reward = FromConfiguration(kConfigurationForm);

    // Comparing whole documents also catches extra members, so level or source slipping into the
    // saved form would fail here. Only the outer names change, for example elixirReward to elixir;
    // the objects under income and card keep their inner names.
    EXPECT_EQ(reward.ToSavedJson(), nlohmann::json::parse(R"({
        "station_type": 10, "station_card_type": 1, "resource_type": 0, "chest_type": 20, "elixir": 40,
        "income": {"incomeSeconds": 90.5},
        "card": {"rewards": [{"entityType": 6, "stationType": 5, "cardType": 0, "amount": 3}]}})"));
}

TEST(MiningCompleteChestRewardTest, SavedRewardReadsBackWithLevelZeroAndNoSource) {
    const MiningCompleteChestReward saved = FromConfiguration(kConfigurationForm);

    const MiningCompleteChestReward reward = MiningCompleteChestReward::FromSavedJson(saved.ToSavedJson());

    // The source reward held level 2 and Station. Neither is saved, so both come back as the
    // defaults 0 and None.
    EXPECT_EQ(reward.completedLevel, 0);
    EXPECT_EQ(reward.chestSource, EntityType::None);
    EXPECT_EQ(reward.stationType, StationType::Science);
    EXPECT_EQ(reward.elixirReward, 40);
    ASSERT_NE(reward.cardReward, nullptr);
    EXPECT_EQ(reward.cardReward->rewards.at(0).cardType, CardType::Common);
}

TEST(MiningCompleteChestRewardTest, MissingPartsAreNullInBothForms) {
    nlohmann::json configuration = kConfigurationForm;
    // Absence is tried in two ways, an explicit null for the income and a removed member for the
    // cards; both must end as null pointers.
    configuration["incomeReward"] = nullptr;
    configuration.erase("cardReward");

    const MiningCompleteChestReward reward = FromConfiguration(configuration);
    const nlohmann::json saved = reward.ToSavedJson();

    EXPECT_EQ(reward.incomeReward, nullptr);
    EXPECT_EQ(reward.cardReward, nullptr);
    // at() throws for an unknown key, so the saved form has to contain both members with null and
    // may not drop them.
    EXPECT_TRUE(saved.at("income").is_null());
    EXPECT_TRUE(saved.at("card").is_null());
    EXPECT_EQ(MiningCompleteChestReward::FromSavedJson(saved).incomeReward, nullptr);
}

TEST(MiningCompleteChestRewardTest, SavedTextOfTheWrongShapeNamesTheMember) {
    nlohmann::json saved = FromConfiguration(kConfigurationForm).ToSavedJson();
    saved["card"]["rewards"][0]["amount"] = "many";

    try {
        // Only the exception matters, so the result is discarded. If nothing is thrown, FAIL on
        // the next line ends the test.
        static_cast<void>(MiningCompleteChestReward::FromSavedJson(saved));
        FAIL() << "no error";
    } catch (const AssetFormatError& error) {
        // The path uses the saved name card, not cardReward, so it points at the text that was
        // actually read.
        EXPECT_EQ(error.MemberPath(), "card.rewards[0].amount");
    }
}

}  // namespace
}  // namespace quarry
