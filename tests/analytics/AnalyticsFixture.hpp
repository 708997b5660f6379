#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analytics/AnalyticsContext.hpp"
#include "analytics/AnalyticsRoot.hpp"
#include "engine/analytics/AnalyticsFileSink.hpp"
#include "engine/analytics/AnalyticsParameters.hpp"
#include "engine/analytics/RecordingAnalyticsSink.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Runtime.hpp"

namespace engine {

/// Parameters print as the analytics file writes them: keys in order with their kinds.
inline void PrintTo(const AnalyticsParameters& parameters, std::ostream* out) {
    *out << AnalyticsFileSink::FormatLine(AnalyticsEvent{0, "", parameters});
}

}  // namespace engine

namespace quarry::testing_analytics {

/// A game context first (as in the game, so that removing the analytics context would end its bindings), then the
/// analytics root; the player model, the analytics client and the screen signals are shared, as the game shares
/// them. Every event the client sends is recorded.
class AnalyticsFixture : public testing_player::PlayerTestFixture {
protected:
    AnalyticsFixture() {
        engine.GetAnalytics().SetSink(sent);
        toolkit::InjectionBinder& shared = *toolkit::Runtime::Current().SharedBinder();
        shared.Bind<IPlayerModel>().ToValue(std::static_pointer_cast<IPlayerModel>(model));
        shared.Bind<engine::AnalyticsClient>().ToValue(engine.SharedAnalytics());
        shared.Bind<ScreenSignals>().ToValue(screenSignals);
    }

    /// The events sent so far, and forgets them.
    [[nodiscard]] std::vector<engine::AnalyticsEvent> TakeSent() {
        std::vector<engine::AnalyticsEvent> events = sent->Events();
        sent->Clear();
        return events;
    }

    std::shared_ptr<PlayerModel> model = LoadedModel();
    std::shared_ptr<engine::RecordingAnalyticsSink> sent = std::make_shared<engine::RecordingAnalyticsSink>();
    std::shared_ptr<ScreenSignals> screenSignals = std::make_shared<ScreenSignals>();
    std::shared_ptr<MVCContext> game =
        engine.GetScene().CreateGameObject("Game")->AddComponent<MVCContextRoot<MVCContext>>()->context();
    std::shared_ptr<engine::GameObject> analyticsObject = engine.GetScene().CreateGameObject("Analytics");
    std::shared_ptr<MVCContext> analytics = analyticsObject->AddComponent<AnalyticsRoot>()->context();
    std::shared_ptr<AnalyticsSignals> signals = analytics->GetComponent<AnalyticsSignals>();
};

}  // namespace quarry::testing_analytics
