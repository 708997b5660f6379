/*
 * Follows one station through load, staffing, mining completion and teardown by dispatching
 * signals and then looking at its view, the figure seated in it and the events it sent. A test
 * prepares the save first, then calls Load, because the station takes its form and its worker
 * while loading. SetUp starts listening before that, and what it records in ticked and automated
 * adds up over the whole test, including repeated loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Timeline.hpp"
#include "engine/scene/Transform.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "world/entities/EntityViewsFixture.hpp"

namespace quarry::testing_world {
namespace {

/// The workshop's load with what its mediator sends: earning starts and automation events.
class StationMediatorTest : public EntityViewsFixture {
protected:
    void SetUp() override {
        // The base SetUp runs first, since the signals fetched below come from what it prepares.
        EntityViewsFixture::SetUp();
        connections.push_back(Get<EarnableSignals>()->TickStarted.AddListener(
            [this](const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) { ticked.push_back(earnable); }));
        connections.push_back(Get<AnalyticsSignals>()->StationAutomated.AddListener(
            [this](const std::shared_ptr<StationRuntimeVO>& station, std::int32_t count) {
                automated.push_back({station, count});
            }));
    }

    [[nodiscard]] bool StationTicked() const {
        for (const auto& earnable : ticked) {
            // The upcast gives both sides the same pointer type. The list is searched, not
            // counted, because other earning entities may start in the same load.
            if (earnable == std::static_pointer_cast<IEarnableEntityRuntimeVO>(Station())) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] static std::string FigureKey(const StationView& view) {
        // An empty string stands for an empty seat, so a table row can expect "no worker" with "".
        return view.Character() ? view.Character()->PoolKey() : std::string();
    }
    void AssignCard(const std::shared_ptr<ICardAssignableRuntimeVO>& runtimeVO, const std::string& cardId) const {
        Get<CardSignals>()->Assigned.Dispatch(runtimeVO, cardId);
    }

    struct Automation {
        std::shared_ptr<StationRuntimeVO> station;
        std::int32_t count = 0;
    };
    std::vector<std::shared_ptr<IEarnableEntityRuntimeVO>> ticked;
    std::vector<Automation> automated;
    // Declared after the two lists that the listeners write to, so it is destroyed before them.
    std::vector<toolkit::ScopedConnection> connections;
};

// One load of the station. The fields up to levelIndex are the input, and the rest is what the
// load must lead to. savedCardId is not used when mined is false, and empty errorWords skip the
// log check.
struct StaffingCase {
    const char* name;
    bool mined;
    const char* savedCardId;
    std::int32_t levelIndex;
    bool working;
    const char* figureKey;
    bool automates;
    const char* errorWords;
};

class StationStaffingTest : public StationMediatorTest, public ::testing::WithParamInterface<StaffingCase> {};

TEST_P(StationStaffingTest, LoadShowsTheStationsFormAndSeatsItsWorker) {
    const StaffingCase& row = GetParam();
    // Set before Load, because the default worker is chosen from this index during the load.
    Get<IPlayerModel>()->SetGameLevelIndex(row.levelIndex);
    if (row.mined) {
        SaveMinedStation(row.savedCardId);
    }
    Load();
    const std::shared_ptr<StationView> view = LoadedStationView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ActiveStation()->IsActiveSelf(), row.working);
    // Exactly one of the two forms is shown, so both are checked against the same flag.
    EXPECT_EQ(view->DisableStation()->IsActiveSelf(), !row.working);
    EXPECT_EQ(StationTicked(), row.working);
    EXPECT_EQ(FigureKey(*view), row.figureKey);
    // Fatal, because the entry at index 0 is read below.
    ASSERT_EQ(automated.size(), row.automates ? 1u : 0u);
    if (row.automates) {
        EXPECT_EQ(automated[0].station, Station());
        EXPECT_EQ(automated[0].count, 1);
    }
    if (*row.errorWords != '\0') {
        EXPECT_EQ(ErrorLinesWith(row.errorWords), 1);
        // Falling back to the default worker changes only who is seated, not the card id in the
        // runtime data.
        EXPECT_EQ(Station()->CardConfigId(), row.savedCardId) << "the saved card id stays";
    }
}

// Each row's name becomes part of the test name, so it must be unique and made of letters and
// digits. In the third row, index 4 gives "agent_lvl_4"; adding one would give "agent_lvl_5".
INSTANTIATE_TEST_SUITE_P(
    Rows, StationStaffingTest,
    ::testing::Values(
        StaffingCase{"NotMinedStaysBrokenWithoutTickOrFigure", false, "", 0, false, "", false, ""},
        StaffingCase{"MinedWithoutCardGetsTheDefaultWorkerOfLevelZero", true, "", 0, true, "agent_lvl_0", false, ""},
        StaffingCase{"DefaultWorkerIdTakesTheIndexItselfNotIndexPlusOne", true, "", 4, true, "agent_lvl_4", false, ""},
        StaffingCase{"CardSeatsItsFigureAndReportsTheAutomation", true, "card_production_common", 0, true,
                     "card_production_common", true, ""},
        StaffingCase{"CardNoLongerConfiguredFallsBackToTheDefaultWorker", true, "card_gone", 0, true, "agent_lvl_0",
                     false, "CONFIG_DATA_NOT_FOUND => card_gone"}),
    [](const ::testing::TestParamInfo<StaffingCase>& info) { return std::string(info.param.name); });

TEST_F(StationMediatorTest, RestaffingHandsTheOldFigureAndItsToolsBackBeforeTakingTheNew) {
    SaveMinedStation("");
    Load();
    const std::shared_ptr<StationView> view = LoadedStationView();
    ASSERT_TRUE(view && view->Character());
    const std::shared_ptr<StationCharacter> oldFigure = view->Character();
    // Held here so the same hammer can be recognised in the new figure's hand. If the new figure
    // were equipped before the old one was released, the pool would have to supply another hammer.
    const std::shared_ptr<StationCharacterTool> oldHammer = oldFigure->RightTool();
    ASSERT_TRUE(oldHammer);

    AssignCard(Station(), "card_production_common");

    EXPECT_TRUE(IsFree(oldFigure->GetGameObject()));
    EXPECT_EQ(FigureKey(*view), "card_production_common");
    EXPECT_EQ(view->Character()->RightTool(), oldHammer) << "the hammer went back before the new figure took one";
    // Loading with the default worker sent nothing, so the single event belongs to the card.
    ASSERT_EQ(automated.size(), 1u);
    EXPECT_EQ(automated[0].count, 1);
}

TEST_F(StationMediatorTest, DefaultWorkerIdsSeatTheirFigureWithoutAnEvent) {
    SaveMinedStation("");
    Load();
    // A default worker's id arrives through the same signal as a card, but seating it is not an
    // automation.
    AssignCard(Station(), "agent_lvl_4");
    EXPECT_EQ(FigureKey(*LoadedStationView()), "agent_lvl_4");
    EXPECT_TRUE(automated.empty());
}

TEST_F(StationMediatorTest, OwnMiningCompletionRepairsTheStationWithTheDefaultWorker) {
    // Nothing was saved as mined, so the station starts in its broken form with an empty seat.
    Load();
    auto completion = std::make_shared<MiningDataContainer>();
    // The first completion belongs to the resource at (1, 2). It shows that the station compares
    // the assignee with its own runtime data before it reacts.
    completion->assigneeRuntimeVO = Get<IResourceListModel>()->GetRuntimeData(Vector2Int{1, 2});
    Get<AssignableSignals>()->MiningCompleted.Dispatch(completion);
    const std::shared_ptr<StationView> view = LoadedStationView();
    EXPECT_FALSE(view->ActiveStation()->IsActiveSelf()) << "another entity's completion";
    EXPECT_FALSE(view->Character());

    // The same container is sent again with only the assignee changed, so that alone makes the
    // difference.
    completion->assigneeRuntimeVO = Station();
    Get<AssignableSignals>()->MiningCompleted.Dispatch(completion);
    EXPECT_TRUE(view->ActiveStation()->IsActiveSelf());
    EXPECT_FALSE(view->DisableStation()->IsActiveSelf());
    EXPECT_EQ(FigureKey(*view), "agent_lvl_0");
    EXPECT_TRUE(automated.empty());
}

TEST_F(StationMediatorTest, CardsAssignedToOtherEntitiesLeaveTheStationAlone) {
    SaveMinedStation("");
    Load();
    const std::shared_ptr<StationCharacter> seated = LoadedStationView()->Character();
    AssignCard(Get<IForgeListModel>()->GetRuntimeData(Vector2Int{3, 2}), "card_forge_common");
    // Compared by pointer, so a swap for another figure with the same key would be noticed too.
    EXPECT_EQ(LoadedStationView()->Character(), seated);
    EXPECT_TRUE(automated.empty());
}

TEST_F(StationMediatorTest, SeatedFigureStandsUnderTheSeatInZeroPoseWithTheTimelineFromItsStart) {
    SaveMinedStation("");
    Load();
    const std::shared_ptr<StationView> view = LoadedStationView();
    // Moved away from the start so that the reset to 0 below can be seen.
    view->PlayableDirector()->SetTime(0.7f);
    const std::shared_ptr<StationCharacter> next =
        CreateFigure("card_production_common", ToolType::None, ToolType::None);
    ASSERT_TRUE(next);
    // Scale, position and rotation are all put out of place first; otherwise the zero pose after
    // SetCharacter would prove nothing.
    next->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    next->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    next->GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});

    view->SetCharacter(next);

    // The figure must be a direct child of the seat, found under its pool key as the object name.
    EXPECT_EQ(&next->GetGameObject(), view->CharacterPoint().get()->FindChild("card_production_common"));
    const engine::Transform& placed = next->GetTransform();
    EXPECT_EQ(placed.LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(placed.LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(placed.LocalEulerAngles().y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(view->PlayableDirector()->Time(), 0.0f);
    EXPECT_TRUE(view->PlayableDirector()->IsPlaying());
    // Seating also starts the station's work animation, which the animator reaches once a frame
    // has run.
    RunFrame();
    EXPECT_TRUE(next->GetAnimator()->IsInState("work_production"));
}

TEST_F(StationMediatorTest, MinedStationTornDownAndReusedForAnUnminedOneComesBackBrokenWithoutAFigure) {
    SaveMinedStation("");
    Load();
    const std::shared_ptr<StationView> view = LoadedStationView();
    const std::shared_ptr<StationCharacter> oldFigure = view->Character();
    ASSERT_TRUE(oldFigure && oldFigure->RightTool());
    const std::shared_ptr<StationCharacterTool> oldHammer = oldFigure->RightTool();

    // Teardown has to return the figure and its hammer separately, as each belongs to its own
    // pool.
    TearDownLevel();
    EXPECT_TRUE(IsFree(oldFigure->GetGameObject()));
    EXPECT_TRUE(IsFree(oldHammer->GetGameObject()));
    Load();

    // Fatal, because the checks below are about a reused view. With a fresh one they would not
    // show that the old state was cleared.
    ASSERT_EQ(LoadedStationView(), view) << "the pool hands the same view out again";
    EXPECT_FALSE(view->ActiveStation()->IsActiveSelf());
    EXPECT_TRUE(view->DisableStation()->IsActiveSelf());
    EXPECT_FALSE(view->Character());
    EXPECT_FALSE(view->PlayableDirector()->IsPlaying());
    // Still free after the second load, so the unmined station did not seat it again.
    EXPECT_TRUE(IsFree(oldFigure->GetGameObject()));
}

}  // namespace
}  // namespace quarry::testing_world
