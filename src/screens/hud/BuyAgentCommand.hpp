#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/PlayerSignals.hpp"

namespace quarry {

/// Buys a miner of the given level: charges its gold price and asks for its bubble in the first free slot.
/// Too little gold does nothing; a level without an agent configuration, or no free slot, logs one error line and
/// charges nothing.
/// Order: the purchase event, the purchased count, the gold removal, the bubble request.
class BuyAgentCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<ILevelListModel> _levelListModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    /// The signal's value.
    std::int32_t agentLevelId = 0;
};

}  // namespace quarry
