/*
 * Plays the spin wheel against scripted random draws and checks which gift comes out, how the
 * wheel and its free button behave over time, and what a gift gives once it is selected. The base
 * fixture binds the two wheel commands and records spins, gifts, agent requests and closings
 * through signal listeners. Derived fixtures write their gift list in the constructor, because it
 * has to exist before SetUp loads the models. The draw tests run the draw function by itself, the
 * play tests press the view's buttons and run frames, and the last three tests dispatch the gift
 * signal directly with no screen open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/update/ScheduledUpdateAction.hpp"
#include "model/lists/IMiningListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lookup/ISpinWheelListModel.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "screens/chest/ChestRewardsJournal.hpp"
#include "screens/chest/RewardScreensFixture.hpp"
#include "screens/spin/GetRandomGiftConfigIdFunction.hpp"
#include "screens/spin/GiftItemUI.hpp"
#include "screens/spin/SpinWheelFreeSpinClickedCommand.hpp"
#include "screens/spin/SpinWheelGiftSelectedCommand.hpp"
#include "screens/spin/SpinWheelScreensMediator.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"

namespace quarry::testing_screens {
namespace {

/// Hands out the draws it is given (fractions of the range asked for), then the last one again.
class ScriptedDraws final : public engine::RandomSource {
public:
    ScriptedDraws() : RandomSource(1) {}
    float NextFloat() override { return Next(); }
    // Maps a draw onto the whole range with both ends reachable: for Range(0, 8) there are 7
    // steps, so 0.0 gives 0, 1.0 gives 7 and 0.5 gives lround(3.5) = 4. A range of one value has 0
    // steps and returns minInclusive whatever the draw.
    int Range(int minInclusive, int maxExclusive) override {
        const auto steps = static_cast<double>(maxExclusive - 1 - minInclusive);
        return minInclusive + static_cast<int>(std::lround(static_cast<double>(Next()) * steps));
    }
    std::vector<float> draws;
    std::size_t next = 0;

private:
    // NextFloat and Range share this one position, so a script lists the draws in the order the
    // code asks for them, whichever call is used. An empty script answers 0.5, and that check also
    // keeps size() - 1 from wrapping around.
    float Next() {
        const float draw = draws.empty() ? 0.5f : draws[std::min(next, draws.size() - 1)];
        // The count goes on past the end of the script, so a test that swaps in a new script after
        // drawing has to set next back to 0.
        ++next;
        return draw;
    }
};

struct GiftRow {
    const char* configId;
    int giftType;
    int rewardValue;
    int weight;
};

class SpinWheelTest : public RewardScreensFixture {
protected:
    // Member initialisers run before this body, so draws already exists here. Both pointers share
    // one object, which lets a test change the script at any time through draws.
    SpinWheelTest() { random = draws; }

    void SetUp() override {
        // The base SetUp comes first because the Get calls and the command binder below rely on
        // the context it prepares.
        RewardScreensFixture::SetUp();
        const auto ui = Get<UISignals>();
        context->commandBinder->Bind(ui->SpinWheelFreeSpinClicked).To<SpinWheelFreeSpinClickedCommand>();
        context->commandBinder->Bind(ui->SpinWheelGiftSelected).To<SpinWheelGiftSelectedCommand>();
        journal.Listen(*Get<PlayerSignals>(), *Get<AnalyticsSignals>(), *ui, *Get<ScreenSignals>());
        links.push_back(ui->StartWheelSpinning.AddListener([this](const std::string& id) { spins.push_back(id); }));
        links.push_back(ui->SpinWheelGiftSelected.AddListener([this](const std::string& id, engine::Vector3) {
            // Stores the engine clock at the moment of the dispatch, so a test can measure the
            // delay between the press and the gift.
            gifts.push_back({id, engine.GetClock().Time()});
        }));
        links.push_back(ui->SpinWheelScreenClosed.AddListener([this] { ++closings; }));
        links.push_back(Get<AgentSignals>()->CreateToSlot.AddListener(
            [this](const std::shared_ptr<AgentCreationInfoContainer>&) { ++agentsAsked; }));
        links.push_back(
            Get<AnalyticsSignals>()->CreateAgent.AddListener([this](std::int32_t level, const std::string& from, bool) {
                agentEvents.push_back(std::to_string(level) + " " + from);
            }));
    }

    /// The wheel's gifts, written before the models load.
    void UseGifts(const std::vector<GiftRow>& rows) {
        nlohmann::json list = nlohmann::json::array();
        for (const GiftRow& row : rows) {
            list.push_back({{"configId", row.configId},
                            {"giftType", row.giftType},
                            {"sprite", "gift"},
                            {"rewardValue", row.rewardValue},
                            {"probabilty", row.weight}});
        }
        resources.Write("Data/ConfigData/CD_SpinWheelDataList", nlohmann::json{{"list", list}}.dump());
    }

    // Uses the mediator's own layer constant, so these tests follow if the screen moves to another
    // layer.
    std::shared_ptr<SpinWheelScreensView> Open() {
        return OpenOnLayer<SpinWheelScreensView>("SpinWheel", SpinWheelScreensMediator::kSpinWheelLayer);
    }
    // Runs the draw through the function binder without a view or a spin, so a test sees the bare
    // choice of gift.
    [[nodiscard]] std::string Draw() const {
        return Get<IMVCFunctionBinder>()->Run<std::string, GetRandomGiftConfigIdFunction>();
    }
    void RunSeconds(double seconds) {
        // Assumes 60 frames a second. Adding 0.5 before the cast rounds to the nearest frame, so a
        // product that lands just under a whole number does not lose one: 2.0 seconds are 120
        // frames.
        const auto frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            RunFrame();
        }
    }

    struct Given {
        std::string id;
        double at = 0.0;
    };

    std::shared_ptr<ScriptedDraws> draws = std::make_shared<ScriptedDraws>();
    ChestRewardsJournal journal;
    std::vector<std::string> spins;
    std::vector<Given> gifts;
    std::vector<std::string> agentEvents;
    int agentsAsked = 0;
    int closings = 0;
    // Declared last so that it is destroyed first: the listeners go before the counters and
    // vectors they write to.
    std::vector<toolkit::ScopedConnection> links;
};

// The order is the slot order, which the play tests rely on: index 1 is diamond_20, 2 is skip_15
// and 3 is agent_2. The weights add up to 100 (10 + 30 + 60), so a draw reads as a percentage: up
// to 0.1 is skip_5, from there to 0.4 is skip_15, and the rest is agent_2.
const std::vector<GiftRow> kWheel{{"skip_5", 0, 5, 10},     {"diamond_20", 1, 20, 0}, {"skip_15", 0, 15, 30},
                                  {"agent_2", 2, 2, 60},    {"diamond_5", 1, 5, 0},   {"skip_30", 0, 30, 0},
                                  {"diamond_10", 1, 10, 0}, {"agent_1", 2, 1, 0}};

class SpinWheelDrawTest : public SpinWheelTest {
protected:
    SpinWheelDrawTest() { UseGifts(kWheel); }
};

TEST_F(SpinWheelDrawTest, AGiftOfNoWeightIsNeverDrawnAndAgentsWeighNothingWithoutASlot) {
    // The values sit close to the borders at 0.1 and 0.4 on purpose: 0.100001 must already leave
    // skip_5, and 0.39 and 0.41 must fall on different gifts.
    draws->draws = {0.0f, 0.05f, 0.100001f, 0.2f, 0.39f, 0.41f, 0.99f};
    std::vector<std::string> drawn;
    for (std::size_t i = 0; i < draws->draws.size(); ++i) {
        drawn.push_back(Draw());
    }
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"skip_5", "skip_5", "skip_15", "skip_15", "skip_15", "agent_2", "agent_2"}));
    // With the slots full the agent's 60 drops out and the total shrinks to 40. The border between
    // skip_5 and skip_15 moves to 10/40 = 0.25, so 0.3 still gives skip_15 and 0.99 now does too.
    FillSlots();
    // Seven draws have been used. Without the reset the position would lie past the new script and
    // each draw would repeat its last value, 0.99.
    draws->next = 0;
    draws->draws = {0.0f, 0.3f, 0.99f};
    // A braced list evaluates its elements from left to right, so the three calls take the three
    // draws in order.
    EXPECT_EQ((std::vector<std::string>{Draw(), Draw(), Draw()}),
              (std::vector<std::string>{"skip_5", "skip_15", "skip_15"}));
}

class SpinWheelRoundingTest : public SpinWheelTest {
protected:
    // In single precision 89/222 + 61/222 + 72/222 falls just short of 1.
    SpinWheelRoundingTest() {
        UseGifts({{"a", 0, 1, 89},
                  {"b", 0, 1, 61},
                  {"c", 0, 1, 72},
                  {"d", 0, 1, 0},
                  {"e", 0, 1, 0},
                  {"f", 0, 1, 0},
                  {"g", 0, 1, 0},
                  {"h", 0, 1, 0}});
    }
};

TEST_F(SpinWheelRoundingTest, ADrawOfOneThatRoundingLeavesOverTakesTheLastPositiveWeight) {
    // A draw of 1.0 lies above the rounded sum of the shares, so adding up weights never reaches
    // it. The answer has to be c, the last gift with a weight, and not h, the last gift in the
    // list.
    draws->draws = {1.0f};
    EXPECT_EQ(Draw(), "c");
}

class SpinWheelWithoutWeightsTest : public SpinWheelTest {
protected:
    SpinWheelWithoutWeightsTest() {
        // Nothing here can be drawn once the slots are full: the only weights belong to an agent
        // gift, which then counts for nothing, and to the ninth gift, which has no slot on the
        // wheel.
        UseGifts({{"skip_5", 0, 5, 0},
                  {"agent_1", 2, 1, 50},
                  {"a", 0, 1, 0},
                  {"b", 0, 1, 0},
                  {"c", 0, 1, 0},
                  {"d", 0, 1, 0},
                  {"e", 0, 1, 0},
                  {"f", 0, 1, 0},
                  {"beyond_the_slots", 0, 1, 90}});
    }
};

TEST_F(SpinWheelWithoutWeightsTest, ASpinWithNothingToDrawIsRefusedBeforeTheSave) {
    FillSlots();
    const auto view = Open();
    EXPECT_EQ(LinesFrom("SpinWheelScreensView", engine::LogLevel::Error), 1u) << "nine gifts for eight slots";
    view->OnClick_FreeSpin();
    EXPECT_TRUE(spins.empty());
    EXPECT_TRUE(Get<IPlayerModel>()->HasFreeSpin()) << "the spin is kept";
    EXPECT_EQ(LinesFrom("SpinWheelFreeSpinClickedCommand", engine::LogLevel::Warning), 1u);
}

class SpinWheelPlayTest : public SpinWheelTest {
protected:
    SpinWheelPlayTest() { UseGifts(kWheel); }
};

TEST_F(SpinWheelPlayTest, TheClockStartsAtThePressAndTheFreeButtonReturnsWhileOpen) {
    const auto view = Open();
    RunFrame();
    EXPECT_TRUE(view->FreeSpinButton()->GetGameObject().IsActiveSelf()) << "a new player spins for free";
    EXPECT_EQ(view->GiftItems()[2]->AmountText()->GetText(), "+15m");
    EXPECT_EQ(view->GiftItems()[1]->AmountText()->GetText(), "+20");
    EXPECT_EQ(view->GiftItems()[3]->AmountText()->GetText(), "LVL2");

    // 0.2 is 20 of 100, which lies between 10 and 40 and so picks skip_15.
    draws->draws = {0.2f};
    view->OnClick_FreeSpin();
    ASSERT_EQ(spins, std::vector<std::string>{"skip_15"});
    EXPECT_FALSE(Get<IPlayerModel>()->HasFreeSpin());
    // Seven seconds outlast the whole spin. The countdown is then moved through wallClock, since
    // waiting hours by running frames would take far too long.
    RunSeconds(7.0);
    wallClock->Advance(60.0);
    RunFrame();
    EXPECT_TRUE(view->CountdownHolder()->IsActiveSelf());
    // One minute of a twelve hour wait has passed, counted from the press and not from the end of
    // the spin.
    EXPECT_EQ(view->CountdownText()->GetText(), "NEXT IN: 11h 59m");
    EXPECT_TRUE(view->NotReadyObject()->IsActiveSelf());

    view->OnClick_FreeSpin();
    EXPECT_EQ(spins.size(), 1u) << "no second spin before the time";

    wallClock->Advance(12.0 * 3600.0);
    RunFrame();
    EXPECT_TRUE(view->FreeSpinButton()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(view->CountdownHolder()->IsActiveSelf());
}

TEST_F(SpinWheelPlayTest, TheWheelTurnsToTheSlotAndGivesTheGiftOnceAboutFiveSecondsLater) {
    const auto view = Open();
    draws->draws = {0.2f};
    const double pressed = engine.GetClock().Time();
    view->OnClick_FreeSpin();
    // Six full turns are 2160 degrees, and 2070 is 90 less. Those 90 degrees are two slots of 45,
    // matching index 2 of skip_15 on a wheel of eight.
    EXPECT_FLOAT_EQ(view->TargetAngle(), -2070.0f);
    EXPECT_FALSE(view->BackButton()->IsInteractable());
    EXPECT_TRUE(view->SpinningObject()->IsActiveSelf());

    RunSeconds(6.0);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].id, "skip_15");
    EXPECT_NEAR(gifts[0].at - pressed, 5.3, 0.1);
    EXPECT_FALSE(view->BackButton()->IsInteractable()) << "the darkening has not faded yet";
    RunSeconds(1.0);
    EXPECT_TRUE(view->BackButton()->IsInteractable());
    EXPECT_FALSE(view->IsSpinning());
    view->OnClick_BackToGame();
    EXPECT_EQ(journal.LinesStartingWith("clear"), std::vector<std::string>{"clear 5"});
    DestroyScreen(*view);
    // Destroying the screen after a finished spin must not give the gift a second time.
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_EQ(closings, 1);
}

TEST_F(SpinWheelPlayTest, AWheelTakenAwayMidSpinStillGivesItsGiftOnce) {
    const auto view = Open();
    draws->draws = {0.2f};
    view->OnClick_FreeSpin();
    RunSeconds(2.0);
    view->OnClick_BackToGame();
    EXPECT_TRUE(journal.LinesStartingWith("clear").empty()) << "the back button is off mid-spin";
    // The screen goes away two seconds into the spin, before the usual moment of the gift. The
    // extra five seconds then pass that moment, so a second gift would show up in the count.
    DestroyScreen(*view);
    RunSeconds(5.0);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].id, "skip_15");
    EXPECT_EQ(closings, 1);
}

TEST_F(SpinWheelPlayTest, ATimeSkipMovesOnlyRunningDrainsOn) {
    struct Rock {
        const char* name;
        bool isRunning;
        bool isMinedOut;
        float expectedProgress;
    };
    const std::vector<Rock> rocks{{"running", true, false, 300.0f},
                                  {"paused: its drain is not running", false, false, 0.0f},
                                  {"mined out", true, true, 0.0f}};
    std::vector<std::shared_ptr<ScheduledUpdateAction>> drains;
    int column = 0;
    for (const Rock& rock : rocks) {
        // Each rock takes its own column, so no two share a node.
        const auto vo = AddEntity<PlayerResourceData, testing_gameplay::FakeResourceView>(
            *Get<IResourceListModel>(), "rock_normal_stone", {column++, 2});
        vo->SetAssignorTotalPower(2.0);
        if (rock.isMinedOut) {
            vo->SetCurrentHealth(0.0);
        }
        // 1000 is well above the 300 seconds of the skip, so a running drain moves on without
        // finishing and its progress can be compared exactly.
        auto drain = std::make_shared<ScheduledUpdateAction>(1000.0f, nullptr, nullptr);
        if (rock.isRunning) {
            drain->Run();
        }
        Get<IMiningListModel>()->GetMiningData(vo)->miningUpdateAction = drain;
        drains.push_back(drain);
    }

    Get<UISignals>()->SpinWheelGiftSelected.Dispatch("skip_5", {});

    for (std::size_t i = 0; i < rocks.size(); ++i) {
        SCOPED_TRACE(rocks[i].name);
        EXPECT_FLOAT_EQ(drains[i]->ProgressTime(), rocks[i].expectedProgress);
    }
    // The skip is 5 minutes, which is 300 seconds, and 300 times the power of 2 gives 600. Entry 0
    // is the running rock, added first.
    EXPECT_DOUBLE_EQ(Get<IMiningListModel>()->GetMiningDataList()[0]->creditedWork, 600.0) << "5 minutes at power 2";
}

TEST_F(SpinWheelPlayTest, DiamondsAreAddedAsASpinRewardWithOrWithoutTheTopBar) {
    Get<UISignals>()->SpinWheelGiftSelected.Dispatch("diamond_20", {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(journal.LinesStartingWith("diamonds"),
              std::vector<std::string>{"diamonds " + CurrencyUtils::Format(20.0) + " cause 4"});
    // The balance grows even though the missing top bar is logged as an error: the reward does not
    // depend on the flight animation.
    EXPECT_DOUBLE_EQ(Get<IPlayerModel>()->GetDiamondCurrency(), 20.0);
    EXPECT_EQ(LinesFrom("SpinWheelGiftSelectedCommand", engine::LogLevel::Error), 1u) << "no top bar to fly to";
}

TEST_F(SpinWheelPlayTest, AnAgentGiftAsksForABubbleOnlyWhileASlotIsFree) {
    Get<UISignals>()->SpinWheelGiftSelected.Dispatch("agent_2", {});
    EXPECT_EQ(agentsAsked, 1);
    EXPECT_EQ(agentEvents, std::vector<std::string>{"2 wheel"});
    // With no free slot the second gift must leave both counts where they were and log a single
    // warning.
    FillSlots();
    Get<UISignals>()->SpinWheelGiftSelected.Dispatch("agent_2", {});
    EXPECT_EQ(agentsAsked, 1);
    EXPECT_EQ(agentEvents.size(), 1u);
    EXPECT_EQ(LinesFrom("SpinWheelGiftSelectedCommand", engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace quarry::testing_screens
