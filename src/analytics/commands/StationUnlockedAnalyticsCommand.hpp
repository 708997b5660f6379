#pragma once

#include <memory>
#include <string>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

class StationRuntimeVO;

/// Sends "station_unlock": the station's kind and, as text, the level of the player's card for its manager.
class StationUnlockedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    /// "0" without a card id, and also for a card id the player holds no card of.
    [[nodiscard]] std::string ManagerLevel() const;

    std::shared_ptr<StationRuntimeVO> _stationRuntimeVO;
};

}  // namespace quarry
