/*
 * Opens the card manager for a production station and checks which cards fill its slots, which one
 * is raised, what equip and cancel send, and what becomes of the manager figures. The fixture adds
 * a figures bundle to the model, listens for assignments and places one station, and each test
 * then gives the player cards before opening the screen. The figures come from a pool, so the last
 * test follows them across a close and a reopen to see which ones return.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/support/InMemoryAssetBundle.hpp"
#include "screens/cards/CardInfoUIElement.hpp"
#include "screens/cards/CardManagerScreensMediator.hpp"
#include "screens/cards/CardManagerScreensView.hpp"
#include "screens/cards/ManagerUIItem.hpp"
#include "screens/chest/ChestRewardsJournal.hpp"
#include "screens/chest/RewardScreensFixture.hpp"

namespace quarry::testing_screens {
namespace {

/// The shipped figures of the managers bundle, and one for the test's Legendary card.
std::map<std::string, std::string, std::less<>> ManagerFigures() {
    std::map<std::string, std::string, std::less<>> figures;
    const std::filesystem::path folder = std::filesystem::path(QUARRY_SOURCE_ROOT) / "content/bundles/managers";
    // A missing folder makes the iterator throw, so the tests cannot run on with an empty bundle.
    // The order of the files does not matter, because the map sorts by name.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            std::ifstream file(entry.path());
            std::ostringstream text;
            text << file.rdbuf();
            // The file name without its extension becomes the asset name, so it has to match the
            // name under which the figure is requested.
            figures.emplace(entry.path().stem().string(), text.str());
        }
    }
    // An entry already read from the folder would be kept, because emplace does not replace an
    // existing key.
    figures.emplace("ui-card_production_legendary",
                    R"({"name": "ui-card_production_legendary", "components": [{"type": "ManagerUIItem"}]})");
    return figures;
}

// Adds a figures bundle, one production station and a record of assignments to the reward screens
// fixture.
class CardManagerTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        Get<IAssetBundleListModel>()->AddAssetBundleVO(
            std::make_shared<testing_model::InMemoryAssetBundle>(ManagerFigures()), AssetBundleType::Managers);
        journal.Listen(*Get<PlayerSignals>(), *Get<AnalyticsSignals>(), *Get<UISignals>(), *Get<ScreenSignals>());
        // The station is compared when the signal arrives, so it may be created after this
        // listener is attached. The prefix shows whether the screen passed on the station it was
        // opened for.
        assigned = Get<CardSignals>()->AttemptToAssign.AddListener(
            [this](const std::shared_ptr<ICardAssignableRuntimeVO>& entity, const std::string& card) {
                assignments.push_back((entity == station ? "station " : "other ") + card);
            });
        station = AddEntity<PlayerStationData, testing_gameplay::FakeStationView>(*Get<IStationListModel>(),
                                                                                  "station_production_common", {2, 2});
    }
    // The listener writes to members through this, so it is cut off before those members are
    // destroyed.
    void TearDown() override { assigned.Disconnect(); }

    // Gives one copy of each card. The screen reads the cards when it opens, so this comes before
    // Open().
    void Own(std::initializer_list<std::string_view> cards) const {
        for (std::string_view card : cards) {
            Get<IPlayerModel>()->AddCard(card, 1);
        }
    }
    // Describes the station and the kind of card wanted to the screen, here cards for production
    // stations.
    std::shared_ptr<CardManagerScreensView> Open() {
        auto container = std::make_shared<CardContainerType>();
        container->runtimeVO = station;
        container->entityType = EntityType::Station;
        container->stationType = StationType::Production;
        return OpenOnLayer<CardManagerScreensView>("CardManager", CardManagerScreensMediator::kCardManagerLayer,
                                                   container);
    }
    /// The figures the screen took, kept past its own record.
    static std::vector<std::shared_ptr<ManagerUIItem>> Figures(const CardManagerScreensView& view) {
        std::vector<std::shared_ptr<ManagerUIItem>> figures;
        for (const auto& [id, figure] : view.Managers()) {
            // Copying the shared pointer keeps a figure alive after the view has emptied its list,
            // so its state can still be read.
            figures.push_back(figure);
        }
        return figures;
    }
    static bool AllBack(const std::vector<std::shared_ptr<ManagerUIItem>>& figures) {
        return std::none_of(figures.begin(), figures.end(),
                            [](const auto& figure) { return figure->GetGameObject().IsActiveSelf(); });
    }
    // Gives the raised card time to reach its resting place; the slot positions are compared
    // exactly and would be off in the middle of the slide.
    void SlideSettles() {
        for (int frame = 0; frame < 15; ++frame) {
            RunFrame();
        }
    }
    [[nodiscard]] static engine::Vector2 SlotPosition(const CardManagerScreensView& view, std::size_t slot) {
        return view.CardSlots()[slot]->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }

    ChestRewardsJournal journal;
    std::shared_ptr<StationRuntimeVO> station;
    toolkit::Connection assigned;
    std::vector<std::string> assignments;
};

TEST_F(CardManagerTest, OwnedCardsFillTheSlotsByRarityAndTheFirstIsRaisedAndEquipped) {
    Own({"card_production_rare", "card_production_legendary"});
    const auto view = Open();
    SlideSettles();

    // The slots are indexed directly below, so a wrong number of cards must end the test here.
    ASSERT_EQ(view->Cards().size(), 2u);
    EXPECT_EQ(view->Cards()[0].first->configId, "card_production_rare");
    EXPECT_EQ(view->Cards()[1].first->configId, "card_production_legendary");
    EXPECT_TRUE(view->CardSlots()[1]->CardPanel()->IsActiveSelf());
    EXPECT_FALSE(view->CardSlots()[1]->LockedPanel()->IsActiveSelf());
    EXPECT_TRUE(view->CardSlots()[2]->LockedPanel()->IsActiveSelf()) << "slots beyond keep their look";
    // The selected card rests 24 units above its neighbours, which stay at 0.
    EXPECT_EQ(SlotPosition(*view, 0), (engine::Vector2{0.0f, 24.0f}));
    EXPECT_EQ(SlotPosition(*view, 1), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(view->NameText()->GetText(), "PRODUCTION BOSS");
    EXPECT_EQ(view->DescriptionText()->GetText(), "RUNS PRODUCTION STATIONS FASTER.");

    view->OnClick_Equip();
    // Equip assigns the card selected on opening, without any slot having been pressed, and then
    // asks for the screen's layer to be cleared.
    EXPECT_EQ(assignments, std::vector<std::string>{"station card_production_rare"});
    EXPECT_EQ(journal.LinesStartingWith("clear"), std::vector<std::string>{"clear 2"});
}

TEST_F(CardManagerTest, TheStationsOwnRarityIsPreselected) {
    Own({"card_production_common", "card_production_rare"});
    // Rare sits in the second slot, so selecting it shows that the station's rarity outranks the
    // usual choice of the first slot.
    station->SetCardType(CardType::Rare);
    const auto view = Open();
    EXPECT_EQ(view->SelectedCard()->configId, "card_production_rare");
    EXPECT_EQ(view->SelectedSlot(), view->CardSlots()[1]);
}

TEST_F(CardManagerTest, WithoutCardsEquipDoesNothingAndCancelCloses) {
    const auto view = Open();
    view->OnClick_Equip();
    EXPECT_TRUE(assignments.empty());
    // An empty journal also means that equip did not close the screen.
    EXPECT_TRUE(journal.Lines().empty());
    view->OnClick_Cancel();
    EXPECT_EQ(journal.LinesStartingWith("clear"), std::vector<std::string>{"clear 2"});
}

TEST_F(CardManagerTest, TheSelectedFigureStandsUnderTheScreenFacingTheViewer) {
    Own({"card_production_common", "card_production_legendary"});
    const auto view = Open();
    const auto figures = Figures(*view);
    ASSERT_EQ(view->Managers().size(), 2u);
    EXPECT_EQ(view->Managers()[0].first, "card_production_common");
    EXPECT_EQ(figures[0]->PoolKey(), "ui-card_production_common");
    EXPECT_EQ(figures[0]->GetGameObject().GetParent(), &view->GetGameObject());
    // Both figures are taken from the pool, but just the selected one is attached to the screen.
    EXPECT_NE(figures[1]->GetGameObject().GetParent(), &view->GetGameObject()) << "shown, never placed";
    // Half a turn around y makes the figure face the viewer.
    EXPECT_NEAR(figures[0]->GetTransform().LocalEulerAngles().y, 180.0f, 0.01f);
}

TEST_F(CardManagerTest, EveryWayOutReturnsEachFigureOnce) {
    enum class Way { Equip, Cancel, TakenAway };
    struct Row {
        const char* name;
        Way way;
    };
    const std::vector<Row> rows{
        {"equip", Way::Equip}, {"cancel", Way::Cancel}, {"another screen or a close-all", Way::TakenAway}};
    // The cards stay owned through all rows, so each opening takes two figures.
    Own({"card_production_common", "card_production_rare"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto view = Open();
        const auto figures = Figures(*view);
        ASSERT_EQ(figures.size(), 2u);
        if (row.way == Way::Equip) {
            view->OnClick_Equip();
        } else if (row.way == Way::Cancel) {
            view->OnClick_Cancel();
        }
        // Follows the button press in the first two rows and is the sole way out in the third, so
        // it must not return a figure a second time.
        DestroyScreen(*view);
        const bool isTakenAway = row.way == Way::TakenAway;
        EXPECT_TRUE(view->Managers().empty());
        EXPECT_FALSE(figures[1]->GetGameObject().IsActiveSelf()) << "the figure not raised is back";
        const auto again = Open();
        const auto next = Figures(*again);
        ASSERT_EQ(next.size(), 2u);
        // The old pointers are still held, so a newly made figure cannot have the same address by
        // chance and an equal pointer means the same object.
        EXPECT_EQ(next[1], figures[1]) << "the pool hands it out again";
        // The raised figure is a child of the screen. Equip and cancel hand it back first, so it
        // is met again; a screen taken away destroys it, and the next opening gets another one.
        EXPECT_EQ(next[0] == figures[0], !isTakenAway) << "the raised figure went with a screen taken away";
        // Closed without a press, so this raised figure is lost too. The next row therefore reads
        // its figures afresh and does not compare them with those of an earlier row.
        DestroyScreen(*again);
    }
}

}  // namespace
}  // namespace quarry::testing_screens
