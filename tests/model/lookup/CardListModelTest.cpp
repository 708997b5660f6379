/*
 * Checks how card configurations are loaded and found by id, by reward row and by card slot.
 * PostConstruct reads the asset, and the lookups then search the loaded list in asset order, with
 * null for no match. For stations the station type takes part in the match; for forges it is left
 * out. The last two tests cover a missing asset and a model that is made by the binder.
 */
#include "model/lookup/CardListModel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/log/CaptureLogSink.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {
namespace {

// Two Science Rare cards (the first must win) and a forge card with a station type that must not matter.
constexpr std::string_view kCards = R"({"dict": [
    {"configId": "science_rare_a", "sprite": "a", "cardName": "A", "cardDescription": "", "type": 1,
     "assigneeType": 1, "stationType": 10},
    {"configId": "science_rare_b", "sprite": "b", "cardName": "B", "cardDescription": "", "type": 1,
     "assigneeType": 1, "stationType": 10},
    {"configId": "production_common", "sprite": "c", "cardName": "C", "cardDescription": "", "type": 0,
     "assigneeType": 1, "stationType": 5},
    {"configId": "forge_common", "sprite": "d", "cardName": "D", "cardDescription": "", "type": 0,
     "assigneeType": 6, "stationType": 20}]})";

class CardListModelTest : public ::testing::Test {
protected:
    // The asset must be written before PostConstruct, which is the step that loads it;
    // constructing the model alone reads nothing.
    void SetUp() override {
        folder.Write(CardListModel::kDataPath, kCards);
        model.PostConstruct();
    }

    // Turns a missing card into the text "nothing", so the case tables can state both outcomes as
    // plain strings and a null result is never dereferenced.
    [[nodiscard]] static std::string IdOf(const std::shared_ptr<CardConfigVO>& card) {
        return card ? card->configId : "nothing";
    }

    support::ResourceFolder folder;
    CardListModel model;
};

TEST_F(CardListModelTest, ListsTheCardsInAssetOrderAndFindsThemById) {
    const auto& cards = model.GetCardConfigVOList();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->configId, "science_rare_a");
    EXPECT_EQ(cards[3]->configId, "forge_common");
    EXPECT_EQ(IdOf(model.GetCardConfigVO("production_common")), "production_common");
    EXPECT_EQ(IdOf(model.GetCardConfigVO("unknown")), "nothing");
}

TEST_F(CardListModelTest, RewardRowFindsTheFirstCardOfItsKind) {
    struct Case {
        CardReward row;
        const char* expected;
    };
    // Both Science Rare cards fit the first row and the earlier one wins. The forge row asks for
    // Production although the forge card carries another station type, and still finds it. A rare
    // forge gives nothing: the only rare cards belong to stations, so the entity type has to match
    // as well.
    const std::array kCases{
        Case{{EntityType::Station, StationType::Science, CardType::Rare, 1}, "science_rare_a"},
        Case{{EntityType::Station, StationType::Production, CardType::Common, 1}, "production_common"},
        Case{{EntityType::Station, StationType::Art, CardType::Common, 1}, "nothing"},
        Case{{EntityType::Forge, StationType::Production, CardType::Common, 1}, "forge_common"},
        Case{{EntityType::Forge, StationType::Science, CardType::Rare, 1}, "nothing"},
        Case{{EntityType::Resource, StationType::Production, CardType::Common, 1}, "nothing"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(IdOf(model.GetCardConfigVO(c.row)), c.expected);
    }
}

TEST_F(CardListModelTest, SlotMatchesStationTypeOnlyForStations) {
    struct Case {
        EntityType entityType;
        StationType stationType;
        CardType cardType;
        const char* expected;
    };
    // The same rules as for reward rows, reached through the slot overload. Production Rare finds
    // nothing, although a Production card and a Rare card both exist, because type and rarity must
    // meet in one card.
    constexpr std::array kCases{
        Case{EntityType::Station, StationType::Science, CardType::Rare, "science_rare_a"},
        Case{EntityType::Station, StationType::Production, CardType::Rare, "nothing"},
        Case{EntityType::Forge, StationType::Production, CardType::Common, "forge_common"},
        Case{EntityType::Forge, StationType::Production, CardType::Rare, "nothing"},
        Case{EntityType::Agent, StationType::Production, CardType::Common, "nothing"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        // Filled field by field, with only the three values that the lookup compares.
        CardContainerType slot;
        slot.entityType = c.entityType;
        slot.stationType = c.stationType;
        slot.cardType = c.cardType;
        EXPECT_EQ(IdOf(model.GetCardConfigVO(slot)), c.expected);
    }
}

TEST(CardListModelMissingAssetTest, HoldsNoCardsAfterAnErrorLine) {
    // Left empty on purpose: the folder stands in for the assets but holds no card file.
    support::ResourceFolder folder;
    engine::CaptureLogSink log;
    CardListModel model;

    model.PostConstruct();

    // After the failed load the list is empty rather than invalid, so lookups by id and by reward
    // row can still be called and give null.
    EXPECT_TRUE(model.GetCardConfigVOList().empty());
    EXPECT_EQ(model.GetCardConfigVO("science_rare_a"), nullptr);
    EXPECT_EQ(model.GetCardConfigVO(CardReward{EntityType::Forge, StationType::Production, CardType::Common, 1}),
              nullptr);
    EXPECT_TRUE(log.Contains("LoadAsset => no asset CD_CardDataList"));
}

TEST(CardListModelBindingTest, SingleInstanceFromTheBinderHasLoadedItsCards) {
    support::ResourceFolder folder;
    folder.Write(CardListModel::kDataPath, kCards);
    toolkit::InjectionBinder binder;
    binder.Bind<ICardListModel>().To<CardListModel>().ToSingleton();

    // The test never calls PostConstruct itself. Four loaded cards therefore show that the binder
    // ran it before handing out the instance.
    const auto model = binder.GetInstance<ICardListModel>();

    EXPECT_EQ(model->GetCardConfigVOList().size(), 4u);
    // A second request must give the same object, so the cards are not loaded again for each user
    // of the interface.
    EXPECT_EQ(binder.GetInstance<ICardListModel>(), model);
}

}  // namespace
}  // namespace quarry
