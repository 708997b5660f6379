#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IMVCFunctionBinder;
class LevelSignals;
class MiningCompleteChestReward;
class PlayerSignals;

/// The next-mine chest's claim: its gold is the level's earning over the chest's income seconds, reckoned while the
/// level still stands and kept on the reward; the level then stops and completes, and the gold, when there is any,
/// is credited after the completion's reset (the throttle writes it).
class ClaimLevelEndChestCommand final : public MVCCommand<std::shared_ptr<MiningCompleteChestReward>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<MiningCompleteChestReward> reward) override;

private:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<PlayerSignals> _playerSignals;
};

}  // namespace quarry
