#pragma once

#include <memory>
#include <string>

#include "engine/analytics/AnalyticsClient.hpp"
#include "engine/analytics/AnalyticsParameters.hpp"
#include "framework/command/MVCCommand.hpp"
#include "model/player/IPlayerModel.hpp"

namespace quarry {

/// The base of the commands that turn one analytics signal into one event: the player model and the client.
class AnalyticsEventCommand : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// "level_id" from the player's game level index as it is now, and "event_id".
    [[nodiscard]] engine::AnalyticsParameters LevelParameters() const;
    void Send(std::string eventName, engine::AnalyticsParameters parameters) const;

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<engine::AnalyticsClient> _analyticsClient;
};

}  // namespace quarry
