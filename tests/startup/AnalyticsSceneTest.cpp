/*
 * Loads the startup scene with a recording sink in place of a real one, then checks that the
 * analytics root is set up last and survives a scene change, and that a level start signalled in
 * the game arrives at the engine's client as an event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/AnalyticsContext.hpp"
#include "engine/analytics/RecordingAnalyticsSink.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/Runtime.hpp"

namespace {

class AnalyticsSceneTest : public startup_test::StartupFixture {
protected:
    // The sink is in place before a test loads the scene, so no event can slip past it.
    AnalyticsSceneTest() { engine.GetAnalytics().SetSink(sent); }

    std::shared_ptr<engine::RecordingAnalyticsSink> sent = std::make_shared<engine::RecordingAnalyticsSink>();
};

TEST_F(AnalyticsSceneTest, TheAnalyticsRootComesLastAndOutlivesTheScene) {
    LoadScene();
    const auto analytics = ContextOf<quarry::AnalyticsContext>("AnalyticsRoot");

    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(roots.back()->GetName(), "AnalyticsRoot");
    EXPECT_EQ(toolkit::Runtime::Current().FirstContext(), Game());
    EXPECT_TRUE(roots.back()->SurvivesSceneChange());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(AnalyticsSceneTest, ALevelStartFromTheGameReachesTheEnginesClient) {
    LoadScene();
    // This one frame accounts for the frame number 1 expected in the event.
    RunFrame();
    const auto signals = Game()->GetComponent<quarry::AnalyticsSignals>();
    ASSERT_NE(signals, nullptr);

    signals->LevelStarted.Dispatch();

    ASSERT_EQ(sent->Events().size(), 1u);
    EXPECT_EQ(sent->Events()[0].name, "level_start");
    EXPECT_EQ(sent->Events()[0].frame, 1);
    EXPECT_EQ(sent->Events()[0].parameters, engine::AnalyticsParameters().Set("level_id", 1).Set("event_id", -1));
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
