/*
 * Tests the forge list: the multiplier from the upgrade table, the card a forge carries, and the
 * upgrade and tick handling. The fixture writes three small assets and builds the model from them,
 * while the base fixtures supply the player data and the update provider. Forges are mostly placed
 * with a saved record; where a level is all that matters, a bare value object is used.
 */
#include "model/lists/ForgeListModel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/config/ConfigDataSet.hpp"
#include "model/lists/EarnableModelFixture.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerForgeData.hpp"

namespace quarry {
namespace {

using Keys = SaveLoadStrings;

/// A forge configuration, the forge upgrade table and three forge cards: Rare, then the Common one, then a
/// second Common one that must never be chosen.
class ForgeListModelTest : public testing_lists::EarnableModelFixture {
protected:
    // All three assets are written and the card model is bound before Make builds the forge model.
    // The cards differ in type, 1 for the Rare one and 0 for both Common ones, and their order
    // decides which Common card counts.
    ForgeListModelTest() {
        resources.Write(ConfigDataSet::kForgeDataPath, R"({"dict": [
            {"configId": "forge_stone", "name": "Stone Forge", "ageType": 5,
             "EarningValue": 1.0, "PriceValue": 5.0, "DurationValue": 2.0}]})");
        resources.Write(ConfigDataSet::kForgeUpgradePath, R"({"list": [
            {"requireLevel": 10, "multiplier": 2.0, "elixirEarning": 5},
            {"requireLevel": 25, "multiplier": 2.0, "elixirEarning": 10},
            {"requireLevel": 50, "multiplier": 3.0, "elixirEarning": 20}]})");
        resources.Write(CardListModel::kDataPath, R"({"dict": [
            {"configId": "forge_rare", "sprite": "a", "cardName": "A", "cardDescription": "", "type": 1,
             "assigneeType": 6, "stationType": 5},
            {"configId": "forge_common", "sprite": "b", "cardName": "B", "cardDescription": "", "type": 0,
             "assigneeType": 6, "stationType": 5},
            {"configId": "forge_common_late", "sprite": "c", "cardName": "C", "cardDescription": "", "type": 0,
             "assigneeType": 6, "stationType": 5}]})");
        binder->Bind<ICardListModel>().To<CardListModel>().ToSingleton();
        forges = Make<ForgeListModel>();
    }

    std::shared_ptr<ForgeRuntimeVO> PlaceForge(std::int32_t level = 1) {
        return Place<PlayerForgeData>(*forges, "forge_stone", {3, 3}, level);
    }

    std::shared_ptr<ForgeListModel> forges;
};

TEST_F(ForgeListModelTest, UpgradeTableGivesTheBarMultiplierAndItsLevels) {
    struct Case {
        std::int32_t level;
        UpgradeBar bar;
    };
    // Level 9 is below the first row, so the multiplier stays 1 and the next step is 10. Level 10
    // already counts as reached: 2, with 25 next. Level 60 has passed all rows, which multiply to
    // 2 * 2 * 3 = 12, and nothing comes next.
    const std::array kCases{Case{9, {1.0, 10, 0}}, Case{10, {2.0, 25, 10}}, Case{60, {12.0, std::nullopt, 50}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        auto forge = std::make_shared<ForgeRuntimeVO>();
        forge->SetEntityLevel(c.level);

        ExpectUpgradeBar(*forges, forge, c.bar);
    }
}

TEST_F(ForgeListModelTest, MineNeverChangesTheForgesEarning) {
    const auto forge = PlaceForge();
    for (const std::int32_t levelIndex : {0, 2, 5}) {
        // The game level changes while the forge stays the same, so a multiplier that depended on
        // the mine would move away from 1.
        player->SetGameLevelIndex(levelIndex);
        EXPECT_EQ(forges->GetLevelMultiplier(forge), 1.0);
    }
}

TEST_F(ForgeListModelTest, ForgeCarriesTheOwnedCommonCardInMemoryOnly) {
    player->AddCard("forge_rare", 1);
    player->AddCard("forge_common", 1);
    player->AddCard("forge_common_late", 1);
    const auto config = forges->GetConfigVO("forge_stone");
    // The steps of PlaceForge are written out here so that the stored text can be captured after
    // the record exists and before the value object is added.
    const auto record = player->AddPlayerEntityData<PlayerForgeData>(*config, LevelNodeEntityData{});
    const auto savedBefore = Stored(Keys::FORGE_DATA);

    // This call chooses the card and sets it on both the new value object and the player's record
    // in memory.
    const auto forge = forges->AddRuntimeData("forge_stone", {3, 3}, record->runtimeId);

    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->CardConfigId(), "forge_common");
    EXPECT_EQ(record->CardConfigId(), "forge_common");
    // The stored text is unchanged although the record now names a card: choosing it does not
    // trigger a save.
    EXPECT_EQ(Stored(Keys::FORGE_DATA), savedBefore);
    EXPECT_EQ(forges->GetCurrentForgeRuntimeVO(), forge);
}

TEST_F(ForgeListModelTest, ForgeWithoutTheCommonCardCarriesNone) {
    player->AddCard("forge_rare", 1);
    // This card is Common too, but it is not the first Common one in the asset, so owning it does
    // not count.
    player->AddCard("forge_common_late", 1);

    const auto forge = PlaceForge();

    EXPECT_EQ(forge->CardConfigId(), "");
    EXPECT_EQ(player->GetPlayerEntityData<PlayerForgeData>(forge->RuntimeId())->CardConfigId(), "");
}

TEST_F(ForgeListModelTest, UpgradeAndTickStateWorkAsForStations) {
    const auto forge = PlaceForge();
    const auto container = forges->GetEarnableTickProgress(forge);
    ASSERT_NE(container, nullptr);
    // A forge that was never added to the model has no progress container.
    EXPECT_EQ(forges->GetEarnableTickProgress(std::make_shared<ForgeRuntimeVO>()), nullptr);
    // Without a running action the last check would prove nothing, and updateAction would have
    // nothing to ask.
    StartTick(*container);

    // The number is how many levels to add, not the level to reach: 1 + 3 = 4, in the value object
    // and in the saved record.
    forges->UpgradeRuntimeData(forge, 3);
    forges->StopAllEarnableTicks();

    EXPECT_EQ(forge->EntityLevel(), 4);
    EXPECT_EQ(SavedList(Keys::FORGE_DATA)[0]["level"], 4);
    // The container keeps its action after the stop, so its state can still be read.
    EXPECT_FALSE(container->updateAction->IsRunning());
}

}  // namespace
}  // namespace quarry
