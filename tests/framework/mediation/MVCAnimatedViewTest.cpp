/*
 * Plays the opening transitions of a view and measures them through the alpha of its canvas group
 * and the scale of its panel. The fixture makes an engine and a root, and binds the view to a
 * mediator so that it can register with the context. MakeShop builds a view whose transition has
 * already put its first state in place, and RunSeconds then moves the engine forward frame by
 * frame. Time therefore passes only when a test runs frames.
 */
#include "framework/mediation/MVCAnimatedView.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "toolkit/Mediator.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ShopView final : public quarry::MVCAnimatedView {};
class ShopMediator final : public toolkit::Mediator {};

using Root = quarry::MVCContextRoot<quarry::MVCContext>;

class MVCAnimatedViewTest : public testing::Test {
protected:
    // The binding has to exist before a shop is made, as a view registers while MakeShop runs.
    MVCAnimatedViewTest() { root->context()->mediationBinder->Bind<ShopView>().To<ShopMediator>(); }

    /// A shop object with a canvas group and a "Panel" child, its view added as the transition says, all created
    /// in one go as a template would be.
    std::shared_ptr<ShopView> MakeShop(quarry::ScreenTransitionType transition, bool useIndependentTime = true) {
        // Stays open until the function returns. The transition settings are assigned after
        // AddComponent, and the batch lets them take effect before the view starts.
        engine::Scene::CreationBatch batch(engine.GetScene());
        const auto shop = root->GetGameObject().CreateChild("Shop");
        shop->AddComponent<engine::CanvasGroup>();
        static_cast<void>(shop->CreateChild("Panel"));
        const auto view = shop->AddComponent<ShopView>();
        view->TransitionType = transition;
        view->UseIndependentTime = useIndependentTime;
        return view;
    }
    void RunSeconds(float seconds) {
        // The margin absorbs the rounding of the summed steps, which could otherwise add a frame.
        // For 0.25 seconds it runs 15 frames.
        for (float run = 0.0f; run < seconds - 1e-4f; run += kFrame) {
            engine.RunFrame(kFrame);
        }
    }
    static float AlphaOf(const ShopView& view) {
        // The object must have a canvas group, as the result of the lookup is used unchecked.
        return view.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    static float PanelScaleOf(const ShopView& view) {
        return view.GetGameObject().FindChild("Panel")->GetTransform().LocalScale().x;
    }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    // Declared last, so the root is created when the engine, runtime and log exist, and is
    // released before them.
    std::shared_ptr<Root> root = engine.GetScene().CreateGameObject("UIRoot")->AddComponent<Root>();
};

TEST_F(MVCAnimatedViewTest, ADissolveFadesTheViewInOverHalfASecondAfterItRegisters) {
    const auto view = MakeShop(quarry::ScreenTransitionType::Disolve);
    EXPECT_TRUE(view->registeredWithContext());
    EXPECT_FLOAT_EQ(AlphaOf(*view), 0.0f);

    RunSeconds(0.25f);
    const float halfway = AlphaOf(*view);
    // Brings the total to about 0.55 seconds, just past the half second that the fade takes.
    RunSeconds(0.3f);

    // Out-quadratic easing gives 1 - (1 - 0.5)² = 0.75 at half time, where a linear fade would
    // give 0.5.
    EXPECT_GT(halfway, 0.5f) << "out-quadratic is past half way at half time";
    EXPECT_LT(halfway, 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*view), 1.0f);
}

TEST_F(MVCAnimatedViewTest, AScaleGrowsTheFirstChildFromSevenTenths) {
    const auto view = MakeShop(quarry::ScreenTransitionType::Scale);
    // Read before any frame runs, so the starting scale must already be set when MakeShop returns.
    EXPECT_FLOAT_EQ(PanelScaleOf(*view), quarry::MVCAnimatedView::kScaleStart);

    RunSeconds(0.6f);

    EXPECT_FLOAT_EQ(PanelScaleOf(*view), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*view), 1.0f) << "a scale leaves the alpha alone";
}

TEST_F(MVCAnimatedViewTest, RealTimeTransitionsIgnoreAPausedGame) {
    const auto fading = MakeShop(quarry::ScreenTransitionType::Disolve);
    const auto frozen = MakeShop(quarry::ScreenTransitionType::Disolve, false);
    // With a scale of zero, game time stands still while real time goes on. Only the view with
    // UseIndependentTime set to false is held at its start.
    engine.GetClock().SetTimeScale(0.0f);

    RunSeconds(0.6f);

    EXPECT_FLOAT_EQ(AlphaOf(*fading), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*frozen), 0.0f);
}

TEST_F(MVCAnimatedViewTest, NoTransitionLeavesTheViewAsItIs) {
    const auto view = MakeShop(quarry::ScreenTransitionType::None);

    // No frame has run, so a transition that had started would show its starting value here.
    EXPECT_FLOAT_EQ(AlphaOf(*view), 1.0f);
    EXPECT_FLOAT_EQ(PanelScaleOf(*view), 1.0f);
}

TEST_F(MVCAnimatedViewTest, DestroyingTheViewEndsItsTransition) {
    const auto view = MakeShop(quarry::ScreenTransitionType::Scale);
    RunSeconds(0.1f);

    // Destroys the view component only. The shop object and its panel stay, so the scale can still
    // be read through the pointer held here.
    engine.GetScene().Destroy(*view);
    engine.RunFrame(kFrame);
    // Measured after the frame that follows the destroy, so a last step of the transition during
    // that frame does not count as a change.
    const float scaleWhenDestroyed = PanelScaleOf(*view);
    RunSeconds(0.6f);

    EXPECT_FLOAT_EQ(PanelScaleOf(*view), scaleWhenDestroyed);
    // Shows that the transition was cut off on its way; at full scale, an unchanged value would
    // prove nothing.
    EXPECT_LT(scaleWhenDestroyed, 1.0f);
}

}  // namespace
