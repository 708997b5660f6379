#pragma once

#include <cstdint>
#include <memory>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

class StationRuntimeVO;

/// Sends "station_automate": the station's kind and the manager level the signal carries (an int).
class StationAutomatedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<StationRuntimeVO> _stationRuntimeVO;
    std::int32_t _requiredAutomatedLevel = 0;
};

}  // namespace quarry
