#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AgentSignals.hpp"

namespace quarry {

class PlayerAgentBubbleData;
class PlayerAgentData;

/// The last step of a level's entity load: the saved agents are created again (directly, in saved order), then a
/// bubble is asked for on each saved bubble's own node (`AgentSignals.CreateToSlot`). Both walks go over copies of
/// the saved lists, which creation writes to. A saved bubble whose level has no agent configuration is skipped
/// after one error line.
class LoadAgentsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void LoadAgent(const PlayerAgentData& record);
    void LoadBubble(const PlayerAgentBubbleData& bubble);

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<ILevelListModel> _levelListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
