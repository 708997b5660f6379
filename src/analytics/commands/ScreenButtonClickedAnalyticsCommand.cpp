/*
 * Creates a panel listener for the current level index and subscribes it to the injected screen
 * signals.
 */
#include "analytics/commands/ScreenButtonClickedAnalyticsCommand.hpp"

#include "analytics/commands/ScreenButtonAnalyticsListener.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ScreenButtonClickedAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_screenSignals);
}

void ScreenButtonClickedAnalyticsCommand::Execute() {
    // A shared pointer is required here, because Listen calls shared_from_this, which throws on an
    // unowned object.
    const auto listener =
        std::make_shared<ScreenButtonAnalyticsListener>(_analyticsClient, _playerModel->GetGameLevelIndex());
    listener->Listen(*_screenSignals);
}

}  // namespace quarry
