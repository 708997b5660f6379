#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.hpp"
#include "framework/command/MVCCommand.hpp"

namespace quarry {

class AgentSignals;
class AnalyticsSignals;
class IAgentListModel;
class IMiningListModel;
class IMVCFunctionBinder;
class IScreenModel;
class ISpinWheelListModel;
class PlayerSignals;
class SpinWheelConfigVO;
class UISignals;

/// Gives the gift the wheel landed on: a time skip on every running drain, diamonds that fly to the top bar, or
/// a new agent in a free slot. An unknown gift is one error line.
class SpinWheelGiftSelectedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    /// Paused drains, mined-out entities and earning ticks are left as they are.
    void GiveTimeSkip(const SpinWheelConfigVO& gift) const;
    /// Without an open top bar the fly is left out (one error line); the diamonds are added all the same.
    void GiveDiamonds(const SpinWheelConfigVO& gift) const;
    /// Only while a slot is free (else one warning line); no agent of the level: one error line.
    void GiveAgent(const SpinWheelConfigVO& gift) const;

    std::shared_ptr<ISpinWheelListModel> _spinWheelListModel;
    std::shared_ptr<IMiningListModel> _miningListModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
    /// The signal's values.
    std::string giftConfigId;
    engine::Vector3 startPosition;
};

}  // namespace quarry
