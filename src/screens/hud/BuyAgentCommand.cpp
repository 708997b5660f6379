/*
 * Buys one agent of the requested level: it checks price, configuration and a free slot, then
 * records the purchase, takes the money and asks for the agent. Every check comes before the first
 * change, so a purchase that fails one costs nothing and leaves no trace in the player model or
 * analytics.
 */
#include "screens/hud/BuyAgentCommand.hpp"

#include <string>

#include "gameplay/agents/CalculateAgentCostFunction.hpp"
#include "gameplay/agents/GetAvailableSlotFunction.hpp"
#include "model/config/AgentConfigVO.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void BuyAgentCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentSignals);
    injector.Get(_levelListModel);
    injector.Get(_agentListModel);
    injector.Get(_playerModel);
    injector.Get(_playerSignals);
    injector.Get(_analyticsSignals);
    injector.Get(_functionBinder);
    injector.Get(agentLevelId);
}

void BuyAgentCommand::Execute() {
    // The price is worked out once, ahead of AgentBought, so the amount checked is exactly the
    // amount removed.
    const double price = _functionBinder->Run<double, CalculateAgentCostFunction>(agentLevelId);
    // Too little currency ends the purchase without a log line, unlike the two failures below,
    // which are logged as errors.
    if (!_playerModel->HasEnoughSoftCurrency(price)) {
        return;
    }
    const std::shared_ptr<AgentConfigVO> config = _agentListModel->GetConfigVOById(agentLevelId);
    if (!config) {
        LogUtils::LogError(*this, "Agent Config VO Not found by level id - Level: " + std::to_string(agentLevelId));
        return;
    }
    const std::shared_ptr<Node> slot = _functionBinder->Run<std::shared_ptr<Node>, GetAvailableSlotFunction>();
    if (!slot) {
        LogUtils::LogError(*this, "Not available slot to buy new agent.");
        return;
    }
    _analyticsSignals->BuyAgent.Dispatch(agentLevelId);
    _playerModel->AgentBought();
    _playerSignals->RemoveSoftCurrency.Dispatch(price, CurrencyChangeOperation::AgentPurchase,
                                                std::make_shared<engine::Object>());
    auto request = std::make_shared<AgentCreationInfoContainer>();
    request->level = agentLevelId;
    request->configId = config->configId;
    request->ageType = config->ageType;
    // The request carries the slot's id, not the node itself.
    request->nodeId = slot->id;
    _agentSignals->CreateToSlot.Dispatch(request);
}

}  // namespace quarry
