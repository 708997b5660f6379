/*
 * Follows the level's forge through loading, pooling and reuse, checking its pipe animation,
 * purchase burst, earning ticks and animator triggers. Each test loads the level first and, where
 * it needs the view, finds it through the forge list by node, since the view exists only once the
 * load has placed it. The pipe tests advance time in half-second frames, and the pooling tests
 * tear the level down and load it again to see that nothing from the first use is left running.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/BlendShapes.hpp"
#include "engine/animation/ParticleEffect.hpp"
#include "engine/tween/Tween.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "world/entities/EntityViewsFixture.hpp"

namespace quarry::testing_world {
namespace {

// Has to match the node given to the forge in the fixture's level layout; otherwise `Forge`
// returns null.
constexpr Vector2Int kForgeNode{3, 2};

/// The forge of the level, with half-second frames for its long pipe loop.
class ForgeViewTest : public EntityViewsFixture {
protected:
    [[nodiscard]] std::shared_ptr<ForgeView> Forge() const {
        const auto forge = Get<IForgeListModel>()->GetRuntimeData(kForgeNode);
        return forge ? std::dynamic_pointer_cast<ForgeView>(forge->BaseView()) : nullptr;
    }
    [[nodiscard]] static float Weight(const ForgeView& view) {
        return view.PipeHoleMeshRenderer()->GetBlendShapeWeight(0);
    }
    void RunSeconds(float seconds) {
        // Whole frames only: 3.5 s runs seven frames, 0 runs none, and 0.3 would still run a full
        // half second. Multiples of 0.5 are exact in a float, so the sum does not drift.
        for (float done = 0.0f; done < seconds; done += 0.5f) {
            engine.RunFrame(0.5f);
        }
    }
    void AskForAMiner() const {
        Get<AgentSignals>()->CreateToSlot.Dispatch(std::make_shared<AgentCreationInfoContainer>());
    }
};

// `seconds` counts from the load, not from the row before.
struct PipeCase {
    float seconds;
    float weight;
};

TEST_F(ForgeViewTest, PipeHoleOpensAndClosesOnItsRampsThenPlaysTheSameBackwards) {
    Load();
    const std::shared_ptr<ForgeView> view = Forge();
    ASSERT_TRUE(view);
    // Out-quad ramps: 2 s to 5 s open, 6.5 s to 10.5 s close; the way back mirrors them about 10.5 s.
    constexpr PipeCase kForward[] = {{0.0f, 0.0f},   {2.0f, 0.0f},  {3.5f, 75.0f}, {5.0f, 100.0f},
                                     {6.5f, 100.0f}, {8.5f, 25.0f}, {10.5f, 0.0f}};
    // Carried through both tables, so the way back continues from 10.5 s without a second load.
    float at = 0.0f;
    for (const PipeCase& row : kForward) {
        SCOPED_TRACE(row.seconds);
        RunSeconds(row.seconds - at);
        at = row.seconds;
        // At 3.5 s the opening ramp is half done, and out-quad gives 1 - 0.5 * 0.5 = 0.75, so 75.
        // At 8.5 s the closing ramp is half done, leaving 100 - 75 = 25.
        EXPECT_NEAR(Weight(*view), row.weight, 1e-3f);
    }
    // Mirrored about 10.5 s, 12.5 s reads like 8.5 s (25) and 17.5 s like 3.5 s (75).
    constexpr PipeCase kBack[] = {{12.5f, 25.0f}, {14.5f, 100.0f}, {17.5f, 75.0f}, {19.0f, 0.0f}, {21.0f, 0.0f}};
    for (const PipeCase& row : kBack) {
        SCOPED_TRACE(row.seconds);
        RunSeconds(row.seconds - at);
        at = row.seconds;
        EXPECT_NEAR(Weight(*view), row.weight, 1e-3f);
    }
}

TEST_F(ForgeViewTest, PoolRoundTripRestartsTheLoopFromAClosedHoleWithOneSequence) {
    Load();
    const std::shared_ptr<ForgeView> view = Forge();
    ASSERT_TRUE(view);
    // Four seconds falls inside the opening ramp, so the teardown meets a hole that is partly open
    // and a sequence still running.
    RunSeconds(4.0f);
    ASSERT_GT(Weight(*view), 0.0f);
    const std::shared_ptr<engine::Tween> first = view->PipeHoleAnimation();

    TearDownLevel();
    EXPECT_FLOAT_EQ(Weight(*view), 0.0f);
    EXPECT_FALSE(first->IsActive());
    Load();

    // The pool must hand out the same view, or the checks below would say nothing about reuse.
    ASSERT_EQ(Forge(), view);
    EXPECT_FLOAT_EQ(Weight(*view), 0.0f);
    // Counted from the second load. A sequence carried over from the first would stand at 7.5 s,
    // already closing, and read about 56 instead of 75.
    RunSeconds(3.5f);
    EXPECT_NEAR(Weight(*view), 75.0f, 1e-3f) << "one sequence, started at the second handing out";
}

TEST_F(ForgeViewTest, EachSlotRequestBurstsTheLiveForgeOnceAlsoAfterReuse) {
    Load();
    const std::shared_ptr<ForgeView> view = Forge();
    ASSERT_TRUE(view);
    engine::ParticleEffect& burst = *view->AgentBuyParticleSystem();
    AskForAMiner();
    EXPECT_EQ(burst.PlayCount(), 1);
    EXPECT_TRUE(burst.GetGameObject().FindChild("Sparks")->GetComponent<engine::ParticleEffect>()->IsPlaying());

    TearDownLevel();
    AskForAMiner();
    EXPECT_EQ(burst.PlayCount(), 1) << "a pooled forge hears nothing";
    Load();
    AskForAMiner();
    // A listener left over from the first use would make this request count twice and give 3.
    EXPECT_EQ(burst.PlayCount(), 2) << "one burst per request, not one per time the view was used";
}

TEST_F(ForgeViewTest, PlacementStartsTheForgesEarningTicks) {
    std::vector<std::shared_ptr<IEarnableEntityRuntimeVO>> ticked;
    // Subscribed before `Load`, because the ticks start while the load places the entities.
    const toolkit::ScopedConnection listening = Get<EarnableSignals>()->TickStarted.AddListener(
        [&ticked](const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) { ticked.push_back(earnable); });
    Load();
    ASSERT_EQ(ticked.size(), 1u) << "the unmined workshop does not tick";
    EXPECT_EQ(ticked[0],
              std::static_pointer_cast<IEarnableEntityRuntimeVO>(Get<IForgeListModel>()->GetRuntimeData(kForgeNode)));
}

TEST_F(ForgeViewTest, ButtonAndSwitchAnimationsTriggerBodyAndProfessor) {
    Load();
    const std::shared_ptr<ForgeView> view = Forge();
    view->PlayButtonAnimation();
    // The trigger takes effect when the animator is next updated, so a frame has to run before the
    // state is read. "switch" is then entered directly from "buttons".
    RunFrame();
    EXPECT_TRUE(view->ForgeAnimator()->IsInState("buttons"));
    EXPECT_TRUE(view->ProfessorAnimator()->IsInState("buttons"));
    view->PlaySwitchAnimation();
    RunFrame();
    EXPECT_TRUE(view->ForgeAnimator()->IsInState("switch"));
    EXPECT_TRUE(view->ProfessorAnimator()->IsInState("switch"));
}

}  // namespace
}  // namespace quarry::testing_world
