/*
 * Covers the numbers a station's earnings are multiplied by and the tick state kept for it. Bar
 * multipliers come from tables chosen by station type and rarity group, level multipliers from
 * rows chosen by the player's level index as well. For these lookups a loose value object from
 * Station is enough, whereas tick containers are given only for stations placed in the list. The
 * fixture therefore writes its tables first, then makes the model, and places stations when a test
 * asks for them.
 */
#include "model/lists/StationListModel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/config/ConfigDataSet.hpp"
#include "model/lists/EarnableModelFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"

namespace quarry {
namespace {

using Keys = SaveLoadStrings;

/// A station of that type, rarity group and level, not listed anywhere.
std::shared_ptr<StationRuntimeVO> Station(StationType stationType, CardType cardType, std::int32_t level = 1) {
    // Sets just the three values the multiplier lookups go by. It has no view and no
    // configuration, and since it is listed nowhere it also serves as the unlisted station in the
    // tick test.
    auto station = std::make_shared<StationRuntimeVO>();
    station->SetStationType(stationType);
    station->SetCardType(cardType);
    station->SetEntityLevel(level);
    return station;
}

/// Bar table texts: from level 1 on each multiplies by its own prime, from level 10 on by 2 more.
std::string BarTable(int multiplier) {
    // Builds two rows around the given number. With 5, a level 1 station multiplies by 5, its next
    // multiplier level is 10 and its previous one is 1.
    return R"({"list": [{"requireLevel": 1, "multiplier": )" + std::to_string(multiplier) +
           R"(, "elixirEarning": 0}, {"requireLevel": 10, "multiplier": 2, "elixirEarning": 0}]})";
}

class StationListModelTest : public testing_lists::EarnableModelFixture {
protected:
    // The flag exists for the derived fixture that needs the model made without bar tables. It has
    // to be a constructor argument, because the model is already made when a derived constructor
    // body runs.
    explicit StationListModelTest(bool withBarTables = true) {
        resources.Write(ConfigDataSet::kStationDataPath, R"({"dict": [
            {"configId": "observatory", "name": "Observatory", "ageType": 5, "StationType": 10, "CardType": 0,
             "EarningValue": 3.0, "PriceValue": 15.0, "DurationValue": 3.5}]})");
        // Two rows share game level 3, type and group and differ only in their multiplier, 4 and
        // 9, so a test can tell that the first one is taken.
        resources.Write(ConfigDataSet::kStationLevelMultiplierPath, R"({"list": [
            {"gameLevel": 2, "stationType": 10, "cardType": 0, "levelMultiplier": 6},
            {"gameLevel": 3, "stationType": 10, "cardType": 0, "levelMultiplier": 4},
            {"gameLevel": 3, "stationType": 10, "cardType": 0, "levelMultiplier": 9},
            {"gameLevel": 3, "stationType": 20, "cardType": 1, "levelMultiplier": 5}]})");
        if (withBarTables) {
            WriteBarTables();
        }
        stations = Make<StationListModel>();
    }
    void WriteBarTables() const {
        const auto& paths = ConfigDataSet::StationBarTablePaths();
        // A different prime for each table makes the source of a multiplier visible: 7 can only
        // come from the fourth table, and no product of other tables gives it. There must be at
        // least as many primes as paths, because the loop runs over the paths.
        constexpr std::array kPrimes{2, 3, 5, 7, 11, 13};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            resources.Write(paths[i], BarTable(kPrimes[i]));
        }
    }
    std::shared_ptr<StationRuntimeVO> PlaceStation(Vector2Int nodeId) {
        return Place<PlayerStationData>(*stations, "observatory", nodeId);
    }
    std::shared_ptr<StationListModel> stations;
};

// Makes the same station model with no bar table written, for the case of a missing asset.
class StationListModelWithoutBarTablesTest : public StationListModelTest {
protected:
    StationListModelWithoutBarTablesTest() : StationListModelTest(false) {}
};

TEST_F(StationListModelTest, EachTypeAndRarityGroupReadsItsOwnBarTable) {
    struct Case {
        const char* name;
        StationType stationType;
        CardType cardType;
        UpgradeBar bar;
    };
    // The bar holds the multiplier at level 1, the next multiplier level and the previous one.
    // Common and rare production share the first table, giving 2.0, while epic and legendary share
    // the second, giving 3.0. Prof has no table and stays at 1.0. Some groups, such as production
    // epic and food common, read a multiplier but report no multiplier levels, hence nullopt and
    // 0.
    const std::array kCases{
        Case{"production common", StationType::Production, CardType::Common, {2.0, 10, 1}},
        Case{"production rare", StationType::Production, CardType::Rare, {2.0, 10, 1}},
        Case{"production epic", StationType::Production, CardType::Epic, {3.0, std::nullopt, 0}},
        Case{"production legendary", StationType::Production, CardType::Legendary, {3.0, std::nullopt, 0}},
        Case{"production prof", StationType::Production, CardType::Prof, {1.0, std::nullopt, 0}},
        Case{"science common", StationType::Science, CardType::Common, {5.0, 10, 1}},
        Case{"science legendary", StationType::Science, CardType::Legendary, {7.0, std::nullopt, 0}},
        Case{"science prof", StationType::Science, CardType::Prof, {1.0, std::nullopt, 0}},
        Case{"art rare", StationType::Art, CardType::Rare, {11.0, 10, 1}},
        Case{"art epic", StationType::Art, CardType::Epic, {1.0, std::nullopt, 0}},
        Case{"food common", StationType::Food, CardType::Common, {13.0, std::nullopt, 0}},
        Case{"food epic", StationType::Food, CardType::Epic, {1.0, std::nullopt, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectUpgradeBar(*stations, Station(c.stationType, c.cardType), c.bar);
    }
}

TEST_F(StationListModelTest, AnythingButAStationMultipliesByOne) {
    // Held through the earnable interface, as the lookups take interfaces and have to find out
    // themselves whether a station is behind them.
    const std::shared_ptr<IEarnableEntityRuntimeVO> forge = std::make_shared<ForgeRuntimeVO>();

    EXPECT_EQ(stations->GetEntityBarMultiplier(forge), 1.0);
    // A null pointer counts as no station and also gives the neutral 1.0, so callers can multiply
    // without a check.
    EXPECT_EQ(stations->GetEntityBarMultiplier(std::shared_ptr<IUpgradeableRuntimeVO>()), 1.0);
    EXPECT_EQ(stations->GetLevelMultiplier(forge), 1.0);
    EXPECT_EQ(stations->GetNextMultiplierLevel(std::dynamic_pointer_cast<IUpgradeableRuntimeVO>(forge)), std::nullopt);
    EXPECT_EQ(stations->GetPreviousMultiplierLevel(std::dynamic_pointer_cast<IUpgradeableRuntimeVO>(forge)), 0);
}

TEST_F(StationListModelWithoutBarTablesTest, MissingTableMultipliesByOneAndHasNoMultiplierLevels) {
    // Level 12 lies beyond both rows a table would have had, so 1.0 with no multiplier levels can
    // only mean that none was read.
    ExpectUpgradeBar(*stations, Station(StationType::Science, CardType::Common, 12), {1.0, std::nullopt, 0});
}

TEST_F(StationListModelTest, LevelMultiplierIsTheFirstRowOfTheGameLevelAfterTheIndex) {
    struct Case {
        const char* name;
        std::int32_t levelIndex;
        StationType stationType;
        CardType cardType;
        double multiplier;
    };
    // The index counts from 0 and the rows from 1, so index 2 looks for game level 3. Its first
    // Science Common row gives 4.0, not the later 9. All three keys must match: Art Rare finds
    // 5.0, but Art Common finds no row and gives 1.0. Index 0 would need game level 1, which the
    // table does not have.
    constexpr std::array kCases{
        Case{"index 2 reads game level 3, first row", 2, StationType::Science, CardType::Common, 4.0},
        Case{"index 1 reads game level 2", 1, StationType::Science, CardType::Common, 6.0},
        Case{"other rarity group", 2, StationType::Science, CardType::Rare, 1.0},
        Case{"other station type", 2, StationType::Art, CardType::Common, 1.0},
        Case{"type and group of another row", 2, StationType::Art, CardType::Rare, 5.0},
        Case{"no row of the level", 0, StationType::Science, CardType::Common, 1.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        player->SetGameLevelIndex(c.levelIndex);

        EXPECT_EQ(stations->GetLevelMultiplier(Station(c.stationType, c.cardType)), c.multiplier);
    }
}

TEST_F(StationListModelTest, UpgradeRaisesTheValueObjectAndTheSavedLevel) {
    const auto station = PlaceStation({1, 1});

    // The number is how many levels to add, not the level to reach: a station placed at level 1
    // ends at 1 + 3 = 4, in memory and in the saved data.
    stations->UpgradeRuntimeData(station, 3);

    EXPECT_EQ(station->EntityLevel(), 4);
    EXPECT_EQ(SavedList(Keys::STATIONS_DATA)[0]["level"], 4);
}

TEST_F(StationListModelTest, TickStateIsKeptOnlyForListedStations) {
    const auto listed = PlaceStation({1, 1});
    // The first request for a listed station creates its container, and later requests give the
    // same one. A running tick would be lost from sight if each call made a new container.
    const auto container = stations->GetEarnableTickProgress(listed);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->earnableEntityRuntimeVO, listed);

    EXPECT_EQ(stations->GetEarnableTickProgress(listed), container);
    // A station that is not listed, a forge and null all give null, so callers have to check the
    // result before using it.
    EXPECT_EQ(stations->GetEarnableTickProgress(Station(StationType::Science, CardType::Common)), nullptr);
    EXPECT_EQ(stations->GetEarnableTickProgress(std::make_shared<ForgeRuntimeVO>()), nullptr);
    EXPECT_EQ(stations->GetEarnableTickProgress(nullptr), nullptr);
}

TEST_F(StationListModelTest, StoppingOneTickLeavesTheOthersRunning) {
    const auto stopped = stations->GetEarnableTickProgress(PlaceStation({1, 1}));
    const auto running = stations->GetEarnableTickProgress(PlaceStation({1, 2}));
    StartTick(*stopped);
    StartTick(*running);

    // The tick is named by its value object. The second station has the same configuration, so
    // only the identity of the object keeps the two apart.
    stations->StopEarnableTickProgress(stopped->earnableEntityRuntimeVO);

    EXPECT_FALSE(stopped->updateAction->IsRunning());
    EXPECT_TRUE(running->updateAction->IsRunning());
}

TEST_F(StationListModelTest, StoppingAllStopsEveryTickForgetsThemAndCanBeRepeated) {
    const auto station = PlaceStation({1, 1});
    const auto ticking = stations->GetEarnableTickProgress(station);
    // Never started, so its updateAction is null. Stopping all must step over such a container
    // instead of calling into it.
    const auto idle = stations->GetEarnableTickProgress(PlaceStation({1, 2}));
    StartTick(*ticking);

    stations->StopAllEarnableTicks();
    // The second call meets an already emptied collection and must do nothing.
    stations->StopAllEarnableTicks();

    EXPECT_FALSE(ticking->updateAction->IsRunning());
    EXPECT_EQ(idle->updateAction, nullptr);
    // The station itself is still listed, so it gets a container again. It has to be a new one
    // without an action: ticking is held by the test, so its address cannot be reused and the
    // comparison is reliable.
    const auto fresh = stations->GetEarnableTickProgress(station);
    EXPECT_NE(fresh, ticking);
    EXPECT_EQ(fresh->updateAction, nullptr);
}

}  // namespace
}  // namespace quarry
